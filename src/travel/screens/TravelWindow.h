#pragma once
// The small borderless windows of travel and property (the transport chooser, the dealer, the
// estate agent, the licence office, the clubs and the notices): a painted background from the
// image store, labels placed in the picture's pixels, action labels that turn bold under the
// mouse and lose it over the background, "Закрыть", and the habit of stepping aside (with the
// click sound) when another game window takes the focus.
#include <QWidget>
#include <vector>

class QLabel;
namespace sw {
class HotSpot;
}

class TravelWindow : public QWidget {
    Q_OBJECT
public:
    // Centres, shows and activates the window; FormActivate runs on every showing.
    void Open();

signals:
    // The window stepped aside or was closed.
    void left();

protected:
    // `name` keys the background picture; the title names the window in the task switcher;
    // sizes in twips.
    TravelWindow(const char* name, const QString& title, int widthTw, int heightTw);
    virtual void FormActivate() {}
    // The pointer is over the background: bold faces off.
    virtual void BackgroundMove() {}
    // Whether losing the focus hides the window (a journey stays in front instead).
    virtual bool stepsAside() const { return true; }

    // A text in the picture's pixels.
    QLabel* text(int x, int y, int w, int h, double points = 9, bool bold = false,
                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    // An action label: bold under the mouse, plain again over the background.
    sw::HotSpot* action(int x, int y, int w, int h, const QString& caption, double points = 9);
    // "Закрыть" in its box; it hides the window.
    sw::HotSpot* closeLabel(int x, int y, int w, int h);
    // Hides the window the way its close label does.
    void close();
    QString pictureKey_;

    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    std::vector<sw::HotSpot*> actions_;
};
