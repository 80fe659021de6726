#pragma once
// The fishing screen's picture box (Scene.Picture1, 641 x 545 px): it paints the location
// picture and everything the session puts on it, at the places the screen's view model gives
// (SceneView), and repaints only the regions whose contents changed since the last look.
#include <QHash>
#include <QPixmap>
#include <QWidget>
#include <vector>

#include "platform/screens/Look.h"

class SceneView;
namespace sw {
struct RodSlotPicture;
}

class ScenePicture : public QWidget, public sw::PaintedTargets {
    Q_OBJECT
public:
    static constexpr int Width = 641;
    static constexpr int Height = 545;

    ScenePicture(QWidget* parent, const SceneView& view);

    // Compares what the session shows now with what was painted and schedules a repaint of
    // the regions that differ. Returns the number of changed items.
    int invalidateChanged();

    // What a point of the picture is, topmost first.
    enum class Hit { Water, Slot, Profile, ConsoleToggle, ListToggle, Provisions, Blocked };
    Hit hitTest(QPoint p, int* slot = nullptr) const;
    // What the player clicks here besides the water (the rods, the panels' tabs, the needs
    // bars, the echo sounder's profile) and the clock, whose tooltip tells the day and money.
    QList<QRect> paintedTargets() const override;

    // Pictures: an image-store key ("Rastr.SpNormal") or a program-relative file.
    const QPixmap& storePixmap(const QString& key);
    const QPixmap& filePixmap(const QString& relative);
    // The image-store key of a rod or float picture name of the session ("SpIzgib3").
    static QString rodPictureKey(const QString& name);
    // The picture of a rod or float picture name of the session.
    const QPixmap& rodPixmap(const QString& name);

    // Fixed places of the screen's own decorations, pixels of the picture.
    static QRect barRect() { return QRect(0, 440, 640, 107); }
    static QRect clockRect() { return QRect(545, 8, 88, 26); }
    static QRect baitIndicatorRect() { return QRect(432, 472, 65, 65); }
    // The free corner of the bottom bar under the tension bars, left of the landing net's rest
    // place: three lines of a status message fit there.
    static QRect infoRect() { return QRect(150, 496, 166, 46); }
    static QRect eatIconRect() { return QRect(512, 456, 14, 12); }
    static QRect alcIconRect() { return QRect(512, 476, 14, 12); }
    static QRect eatBarRect(int w) { return QRect(530, 458, w, 8); }
    static QRect alcBarRect(int w) { return QRect(530, 478, w, 8); }
    // The needs bars with their icons: a click opens the provisions.
    static QRect needsRect() { return QRect(510, 454, 125, 36); }
    // A rod slot's rod picture, where the slot's rod stands.
    static QRect rodRect(const sw::RodSlotPicture& rod);
    // A tension bar's width in px: one px per unit of tension, rounded half to even.
    static int barWidth(double tension);
    static constexpr int RodBarDesignWidth = 162;
    static constexpr int ReelBarDesignWidth = 163;
    static QRect rodBarRect(int w) { return QRect(150, 462, w, 8); }
    static QRect reelBarRect(int w) { return QRect(150, 478, w, 8); }
    static constexpr int ConsoleLeft = 8;
    static constexpr int PeopleTop = 48;
    static constexpr int PointerTop = 426;

signals:
    void pressed(QPoint p, Qt::MouseButton button);
    void doublePressed(QPoint p);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;

private:
    struct Item {
        QRect rect;
        size_t sig = 0;
        bool operator==(const Item& o) const { return rect == o.rect && sig == o.sig; }
    };
    std::vector<Item> collect();
    // The tabs of the catch console and of the people list, where they are now.
    QRect consoleTabRect() const;
    QRect peopleTabRect() const;
    void paintProfile(class QPainter& p, const QRect& box, const QString& picture);

    const SceneView& view_;
    std::vector<Item> painted_;
    QHash<QString, QPixmap> cache_;
    // Rod and float pictures by the session's name for them, looked up every frame.
    QHash<QString, QPixmap> rodCache_;
};
