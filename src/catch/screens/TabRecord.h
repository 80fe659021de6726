#pragma once
// The records table window: the heaviest fish of every species and who landed it, read anew
// from the shared table each time the window comes up.
#include <QWidget>

class QListWidget;
namespace sw { class HotSpot; }

class TabRecord : public QWidget {
    Q_OBJECT
public:
    static TabRecord& instance();

    void Open();
    void FormActivate();  // fills the list
    void Label1Click();   // back

    QListWidget* List1 = nullptr;
    sw::HotSpot* Label1 = nullptr;

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    TabRecord();
};
