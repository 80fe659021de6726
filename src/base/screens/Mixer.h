#pragma once
// The groundbait mixer: components into the bowl, mixes out of it, and the mix in use.
#include <QWidget>

class QLabel;
class QListWidget;
namespace sw {
class HotSpot;
}

class Mixer : public QWidget {
    Q_OBJECT
public:
    static Mixer& instance();
    void Open();
    void ShowCategory(const QString& category);  // Label5, Label6, Label7
    void List2DblClick();  // stock -> bowl
    void Label2Click();    // make
    void Label8Click();    // clear
    void List1DblClick();  // choose the mix in use
    void Label1Click();    // close

    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QListWidget* List3 = nullptr;
    sw::HotSpot* Label1 = nullptr;
    sw::HotSpot* Label2 = nullptr;
    sw::HotSpot* Label8 = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    Mixer();
    void closeMixer();
    // Writes the stock and the bowl anew. A new category's stock starts at its top; after a
    // move into or out of the bowl the stock list is refilled where it stands.
    enum class Stock { Kept, New };
    void refill(Stock stock = Stock::Kept);
};
