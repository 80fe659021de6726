/*
 * Paints the fishing picture from the session's state sections (scene model, scene control,
 * groundbait, echo sounder, tackle) and the view model's panel positions, and answers which part
 * of the picture a point hits. collect() reduces every drawable element to a rectangle plus a
 * content hash in a fixed order, and invalidateChanged() compares that list with the one from the
 * last call, so only moved or changed areas are repainted. paintEvent() then draws all layers
 * bottom to top, skipping those outside the dirty area. Pixmaps from the image store and from
 * files are loaded once into caches that are never emptied, failed loads included.
 */
#include "fishing/screens/ScenePicture.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "data/ImageStore.h"
#include "fishing/Fight.h"
#include "fishing/SceneInput.h"
#include "fishing/screens/SceneView.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/screens/Look.h"
#include "state/EchoState.h"
#include "state/GroundbaitState.h"
#include "state/SceneControlState.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"
#include "travel/BaseMap.h"

namespace {

const QColor kBallColour(128, 64, 0);
const QColor kSweepColour(0, 192, 0);
const QColor kBrown(128, 64, 0);

// Grows the ring by one pixel left and top and two right and bottom so the 1 px antialiased stroke
// is covered; a ring at (100, 50) sized 20x10 gives (99, 49) sized 23x13.
QRect ringRect(const sw::RippleRing& r) { return QRect(r.Left - 1, r.Top - 1, r.Width + 3, r.Height + 3); }

// The sweep line runs from the fixed centre (232, 248) to the sweep's end; the normalized box is
// widened by 3 px on each side to hold the 2 px antialiased pen.
QRect sweepRect() {
    const auto& g = sw::echoState();
    return QRectF(QPointF(232, 248), QPointF(g.SweepX, g.SweepY)).normalized().toAlignedRect().adjusted(-3, -3, 3, 3);
}

// Content signature of an item: a changed picture name or text gives a different hash and so a
// repaint.
size_t h(const QString& s) { return qHash(s); }

}  // namespace

// Opaque painting is allowed because paintEvent fills every dirty pixel with the background or a
// flat colour; mouse tracking makes mouseMoveEvent fire with no button held.
ScenePicture::ScenePicture(QWidget* parent, const SceneView& view) : QWidget(parent), view_(view) {
    setFixedSize(Width, Height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

// A name of letters after "Sp" followed by digits becomes "Rastr.<letters>(<digits>)", e.g.
// "SpLine3" gives "Rastr.SpLine(3)"; any other name, e.g. "Float", gives "Rastr.Float".
QString ScenePicture::rodPictureKey(const QString& name) {
    static const QRegularExpression numbered(QStringLiteral("^(Sp[A-Za-z]+?)(\\d+)$"));
    const auto m = numbered.match(name);
    if (m.hasMatch()) return QStringLiteral("Rastr.%1(%2)").arg(m.captured(1), m.captured(2));
    return QStringLiteral("Rastr.") + name;
}

// Cached by the name as given, over the store cache keyed by the derived key, so the regular
// expression runs once per name.
const QPixmap& ScenePicture::rodPixmap(const QString& name) {
    auto it = rodCache_.constFind(name);
    if (it == rodCache_.cend()) it = rodCache_.insert(name, storePixmap(rodPictureKey(name)));
    return *it;
}

// A key missing from the image store is cached as it comes back, so it is asked for only once.
const QPixmap& ScenePicture::storePixmap(const QString& key) {
    auto it = cache_.find(key);
    if (it == cache_.end()) it = cache_.insert(key, QPixmap::fromImage(sw::images().get(key)));
    return *it;
}

// The "file:" prefix keeps file paths apart from image-store keys in the shared cache; an empty
// path or a failed load caches a null pixmap, which is never retried.
const QPixmap& ScenePicture::filePixmap(const QString& relative) {
    const QString key = QStringLiteral("file:") + relative;
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        QPixmap pm;
        const QString path = relative.isEmpty() ? QString() : sw::resolvePath(relative);
        if (!path.isEmpty()) pm.load(path);
        it = cache_.insert(key, pm);
    }
    return *it;
}

// Each element always adds exactly one Item, an empty one when hidden, so positions line up
// between calls and the list length stays fixed. Elements whose look follows only from their place
// carry the signature 1, so they count as changed only when they move, appear or vanish.
std::vector<ScenePicture::Item> ScenePicture::collect() {
    const auto& sceneControl = sw::sceneControlState();
    const auto& groundbait = sw::groundbaitState();
    const auto& scene = sw::sceneModel();
    const auto& echoState = sw::echoState();
    const auto& tackle = sw::tackleState();
    std::vector<Item> items;
    items.reserve(40);
    // Item 0 is the whole background; invalidateChanged repaints everything when it differs.
    items.push_back({rect(), h(sceneControl.ScenePicture)});
    for (const auto& ring : groundbait.RippleRings)
        items.push_back(ring.Visible ? Item{ringRect(ring), 1} : Item{});
    items.push_back(groundbait.BallVisible ? Item{QRect(groundbait.BallLeft, groundbait.BallTop, 18, 10), 1}
                                           : Item{});
    // Slots run 1..3; index 0 of the slot arrays is not used.
    for (std::size_t n = 1; n <= 3; ++n) {
        const auto& f = scene.Popl[n];
        if (!f.Visible) {
            items.push_back({});
            continue;
        }
        const QPixmap& pm = rodPixmap(f.Picture);
        // Without a pixmap the float still gets a 7-wide box at most 22 tall, e.g. Height 30 gives
        // 22, so showing or hiding it still dirties an area.
        const int height = std::clamp(f.Height, 0, pm.isNull() ? 22 : pm.height());
        items.push_back({QRect(f.Left, f.Top, pm.isNull() ? 7 : pm.width(), height), h(f.Picture)});
    }
    for (std::size_t n = 1; n <= 3; ++n) {
        const auto& d = scene.Sled[n];
        items.push_back(d.Visible ? Item{QRect(d.Left, d.Top, 3, 3), 1} : Item{});
    }
    const SceneView::EchoFace echo = SceneView::shownEchoFace();
    if (!echo.picture.isEmpty()) {
        const QPixmap& pm = filePixmap(echo.picture);
        items.push_back({QRect(echo.at, pm.size()), h(echo.picture)});
    } else {
        items.push_back({});
    }
    // The profile's signature joins ProfileVersion and its picture, so a new profile or picture
    // redraws the box.
    items.push_back(!echo.profileBox.isEmpty()
                        ? Item{echo.profileBox, qHashMulti(0, echoState.ProfileVersion, echo.profilePicture)}
                        : Item{});
    items.push_back(echo.sweep ? Item{sweepRect(), 1} : Item{});
    // The mark's height is fractional; ceil plus one covers the antialiased edge, e.g. width 10
    // and height 6.2 give an 11x8 box.
    items.push_back(echoState.FishMarkShown ? Item{QRect(SceneView::FishMarkAt.x(), SceneView::FishMarkAt.y(),
                                                 echoState.FishMarkWidth + 1,
                                                 static_cast<int>(std::ceil(echoState.FishMarkHeight)) + 1),
                                           1}
                                    : Item{});
    items.push_back(!echo.picture.isEmpty() ? Item{QRect(echo.depthAt, QSize(70, 18)), h(scene.EchoDepthText)}
                                            : Item{});
    for (std::size_t n = 1; n <= 3; ++n) {
        const auto& s = scene.SpeenPic[n];
        items.push_back(s.Visible ? Item{rodRect(s), h(s.Picture)} : Item{});
    }
    // Covers the pointer triangle, which spans 16 px around UkazatelLeft + 19 and 11 px down from
    // PointerTop.
    items.push_back(scene.UkazatelVisible ? Item{QRect(scene.UkazatelLeft, PointerTop, 40, 12), 1} : Item{});
    items.push_back({baitIndicatorRect(), h(scene.CurrentBaitPicture)});
    const Fight::Tensions tensions = Fight::Shown();
    // A bar's signature is its pixel width, so tension changes smaller than a pixel cause no
    // repaint.
    items.push_back({rodBarRect(164), static_cast<size_t>(barWidth(tensions.rod))});
    items.push_back({reelBarRect(164), static_cast<size_t>(barWidth(tensions.reel))});
    items.push_back({needsRect(), qHashMulti(0, SceneView::needsBarWidth(sceneControl.SatietyShown),
                                             SceneView::needsBarWidth(sceneControl.AlcoholShown))});
    items.push_back({clockRect(), h(sceneControl.ClockText)});
    items.push_back({infoRect(), h(sceneControl.StatusText)});
    // Starts at the higher of the console and its tab, and its signature holds the console's top,
    // so a slide step or a new console line dirties both old and new places.
    items.push_back({QRect(ConsoleLeft, std::min(view_.consoleTop(), view_.consoleTabTop()), 471, 66),
                     qHashMulti(0, view_.consoleTop(), scene.Cons[1], scene.Cons[2], scene.Cons[3])});
    // The people panel's area reaches from its sliding left edge to the picture's right border.
    items.push_back({QRect(view_.peopleLeft(), PeopleTop, Width - view_.peopleLeft(), 200), 1});
    items.push_back(tackle.HasLandingNet ? Item{SceneView::landingNetRect(), 1} : Item{});
    return items;
}

// Turns a tension into the bar's shown width in whole pixels through sw::RoundHalfEven.
int ScenePicture::barWidth(double tension) { return static_cast<int>(sw::RoundHalfEven(tension)); }

// Returns how many items differ from the last painted list. Each changed item dirties both its old
// and its new rectangle, so a float moving from (100, 200) to (100, 205) clears its old place and
// draws the new one.
int ScenePicture::invalidateChanged() {
    std::vector<Item> now = collect();
    int changed = 0;
    // The lengths differ on the first call, when painted_ is still empty: everything is repainted
    // and every item counts.
    if (now.size() != painted_.size()) {
        update();
        changed = static_cast<int>(now.size());
    } else {
        QRegion dirty;
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (now[i] == painted_[i]) continue;
            ++changed;
            // A changed background makes the whole picture dirty, and counting stops at it.
            if (i == 0) {
                dirty = QRegion(rect());
                break;
            }
            dirty += now[i].rect;
            dirty += painted_[i].rect;
        }
        if (!dirty.isEmpty()) update(dirty);
    }
    // Kept as the baseline for the next comparison.
    painted_ = std::move(now);
    return changed;
}

// Stretches the picture over the box, then maps profile coordinates from ScaleWidth x ScaleHeight
// into it. A box of 200x100 with scale 400x50 gives sx 0.5 and sy 2, so point (100, 10) lands at
// box left + 50, top + 20. A zero or negative scale draws the picture alone.
void ScenePicture::paintProfile(QPainter& p, const QRect& box, const QString& picture) {
    const auto& g = sw::echoState();
    p.drawPixmap(box, filePixmap(picture));
    const sw::DepthProfile& pr = g.Profile;
    if (pr.ScaleWidth <= 0 || pr.ScaleHeight <= 0) return;
    const double sx = static_cast<double>(box.width()) / pr.ScaleWidth;
    const double sy = static_cast<double>(box.height()) / pr.ScaleHeight;
    auto at = [&](double x, double y) {
        return QPoint(box.left() + static_cast<int>(x * sx), box.top() + static_cast<int>(y * sy));
    };
    p.setPen(QPen(QColor(20, 30, 20), 1));
    for (const auto& pt : pr.Points) p.drawPoint(at(pt.X, pt.Y));
    if (pr.MarkShown) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::red);
        const QPoint c = at(pr.MarkX, pr.MarkY);
        p.drawRect(QRect(c.x() - 1, c.y() - 1, 3, 3));
        p.setBrush(Qt::NoBrush);
    }
    for (const auto& t : pr.Ticks) {
        p.setPen(QPen(t.Blue ? QColor(Qt::blue) : kBrown, 1));
        p.drawLine(at(t.X1, t.Y), at(t.X2, t.Y));
    }
}

// Layers are drawn in the order they stack, water first and the landing net last. The clip follows
// the exact dirty region, while visible() tests against its bounding rectangle.
void ScenePicture::paintEvent(QPaintEvent* e) {
    const auto& sceneControl = sw::sceneControlState();
    const auto& groundbait = sw::groundbaitState();
    const auto& scene = sw::sceneModel();
    const auto& echoState = sw::echoState();
    const auto& tackle = sw::tackleState();
    QPainter p(this);
    p.setClipRegion(e->region());
    const QRect dirty = e->rect();
    auto visible = [&](const QRect& r) { return r.intersects(dirty); };

    const QPixmap& bg = filePixmap(sceneControl.ScenePicture);
    // Because the widget is opaque, a missing background must still be filled, here with a flat
    // colour.
    if (bg.isNull())
        p.fillRect(dirty, QColor(40, 70, 90));
    else
        p.drawPixmap(dirty, bg, dirty);

    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::NoBrush);
    for (const auto& ring : groundbait.RippleRings)
        if (ring.Visible && ring.Width > 0 && visible(ringRect(ring)))
            p.drawEllipse(QRect(ring.Left, ring.Top, ring.Width, ring.Height));
    if (groundbait.BallVisible) {
        p.setPen(Qt::NoPen);
        p.setBrush(kBallColour);
        // Drawn 17x9 inside the 18x10 item box, leaving room for the antialiased edge.
        p.drawEllipse(QRect(groundbait.BallLeft, groundbait.BallTop, 17, 9));
        p.setBrush(Qt::NoBrush);
    }
    p.setRenderHint(QPainter::Antialiasing, false);

    // Only the top f.Height rows of the float picture are drawn, clamped to its height; 0 draws
    // nothing.
    for (std::size_t n = 1; n <= 3; ++n) {
        const auto& f = scene.Popl[n];
        if (!f.Visible) continue;
        const QPixmap& pm = rodPixmap(f.Picture);
        const int height = std::clamp(f.Height, 0, pm.height());
        if (height > 0) p.drawPixmap(QPoint(f.Left, f.Top), pm, QRect(0, 0, pm.width(), height));
    }
    for (std::size_t n = 1; n <= 3; ++n) {
        const auto& d = scene.Sled[n];
        if (!d.Visible) continue;
        // The line dot: a white ring that shows on dark water around a black core that shows
        // on bright water.
        p.fillRect(QRect(d.Left, d.Top, 3, 3), Qt::white);
        p.fillRect(QRect(d.Left + 1, d.Top + 1, 1, 1), Qt::black);
    }

    // The bottom bar, the rods standing on it and the pointer under the active one.
    if (visible(barRect())) p.drawPixmap(barRect().topLeft(), storePixmap(QStringLiteral("Scene.Image1")));
    for (std::size_t n = 1; n <= 3; ++n) {
        const auto& s = scene.SpeenPic[n];
        if (s.Visible && visible(rodRect(s)))
            p.drawPixmap(QPoint(s.Left, s.Top), rodPixmap(s.Picture));
    }
    // Triangle with its apex at PointerTop and a 16 px base 11 px lower, centred 19 px right of
    // UkazatelLeft.
    if (scene.UkazatelVisible) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(60, 30, 0), 1));
        p.setBrush(QColor(255, 210, 40));
        const int cx = scene.UkazatelLeft + 19;
        const QPointF tri[3] = {QPointF(cx, PointerTop), QPointF(cx - 8, PointerTop + 11),
                                QPointF(cx + 8, PointerTop + 11)};
        p.drawPolygon(tri, 3);
        p.setBrush(Qt::NoBrush);
        p.setRenderHint(QPainter::Antialiasing, false);
    }

    // The echo sounder lies over the water and the rods, like a device held up to the eye.
    const SceneView::EchoFace echo = SceneView::shownEchoFace();
    if (!echo.picture.isEmpty()) p.drawPixmap(echo.at, filePixmap(echo.picture));
    // The profile is clipped to its box so scaled points cannot spill out; save/restore returns
    // the clip to the dirty region.
    if (!echo.profileBox.isEmpty() && visible(echo.profileBox)) {
        p.save();
        p.setClipRect(echo.profileBox, Qt::IntersectClip);
        paintProfile(p, echo.profileBox, echo.profilePicture);
        p.restore();
    }
    if (echo.sweep) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(kSweepColour, 2));
        p.drawLine(QPointF(232, 248), QPointF(echoState.SweepX, echoState.SweepY));
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    // A mark of zero width is not drawn even when shown.
    if (echoState.FishMarkShown && echoState.FishMarkWidth > 0) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(255, 220, 0), 1));
        p.setBrush(QColor(255, 140, 0, 200));
        p.drawEllipse(QRectF(SceneView::FishMarkAt.x(), SceneView::FishMarkAt.y(), echoState.FishMarkWidth,
                             echoState.FishMarkHeight));
        p.setBrush(Qt::NoBrush);
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    if (!echo.picture.isEmpty()) {
        p.setFont(sw::arialFont(9, true));
        p.setPen(QColor(0, 110, 0));
        p.drawText(QRect(echo.depthAt, QSize(70, 18)), Qt::AlignLeft | Qt::AlignVCenter, scene.EchoDepthText);
    }

    // Only a bait picture name starting with a backslash is loaded as a file; any other name draws
    // nothing here.
    if (scene.CurrentBaitPicture.startsWith(u'\\') && visible(baitIndicatorRect()))
        p.drawPixmap(baitIndicatorRect(), filePixmap(scene.CurrentBaitPicture));

    // Both bars are drawn only when the dirty area meets the rod bar's 164 px area.
    if (visible(rodBarRect(164))) {
        // A bar is a window onto its gradient laid over the design width: a low tension shows
        // only the calm end, and the red end appears as the tension nears the red zone.
        auto bar = [&](const QRect& full, int width, const QString& key) {
            // The shown width is clamped to 0..full width, e.g. 200 on a 164 px bar shows 164; 0
            // or less draws nothing.
            const int shown = std::min(std::max(width, 0), full.width());
            if (shown == 0) return;
            p.save();
            p.setClipRect(QRect(full.left(), full.top(), shown, full.height()), Qt::IntersectClip);
            p.drawPixmap(full, storePixmap(key));
            p.restore();
        };
        const Fight::Tensions tensions = Fight::Shown();
        // The gradient is stretched over the design-width rectangle and cut at the shown width, so
        // its colours stay fixed to positions along the bar.
        bar(rodBarRect(RodBarDesignWidth), barWidth(tensions.rod), QStringLiteral("Scene.Image3"));
        bar(reelBarRect(ReelBarDesignWidth), barWidth(tensions.reel), QStringLiteral("Scene.Image2"));
    }

    // Satiety and alcohol share one area: two lettered icons and two bars sized by
    // SceneView::needsBarWidth.
    if (visible(needsRect())) {
        p.setPen(QColor(40, 20, 0));
        p.setBrush(QColor(250, 240, 210));
        p.drawRect(eatIconRect());
        p.drawRect(alcIconRect());
        p.setBrush(Qt::NoBrush);
        p.fillRect(eatBarRect(SceneView::needsBarWidth(sceneControl.SatietyShown)), QColor(60, 170, 60));
        p.fillRect(alcBarRect(SceneView::needsBarWidth(sceneControl.AlcoholShown)), QColor(200, 60, 40));
        p.setFont(sw::arialFont(7, true));
        p.drawText(eatIconRect(), Qt::AlignCenter, QStringLiteral("е"));
        p.drawText(alcIconRect(), Qt::AlignCenter, QStringLiteral("а"));
    }

    if (visible(clockRect())) {
        p.drawPixmap(clockRect().topLeft(), storePixmap(QStringLiteral("Scene.Image5")));
        p.setFont(sw::arialFont(10, true));
        p.setPen(Qt::white);
        p.drawText(clockRect(), Qt::AlignCenter, sceneControl.ClockText);
    }
    if (!sceneControl.StatusText.isEmpty() && visible(infoRect())) {
        // Dark on the light wood of the bar, wrapped and kept inside its corner, so that a long
        // message neither hides under the net nor leaves pieces behind when it is cleared.
        p.save();
        p.setClipRect(infoRect(), Qt::IntersectClip);
        p.setFont(sw::arialFont(8, true));
        p.setPen(QColor(90, 25, 0));
        p.drawText(infoRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, sceneControl.StatusText);
        p.restore();
    }

    // The catch console of the computer anglers, sliding up over the top edge.
    const QRect console(ConsoleLeft, view_.consoleTop(), 470, SceneView::ConsoleHeight);
    if (visible(console.adjusted(0, 0, 0, 20))) {
        p.drawPixmap(console.topLeft(), storePixmap(QStringLiteral("Scene.Image7")));
        p.setFont(sw::arialFont(8));
        p.setPen(Qt::white);
        for (std::size_t n = 1; n <= 3; ++n)
            p.drawText(QRect(ConsoleLeft + 10, view_.consoleLineTop(static_cast<int>(n)), 450,
                             SceneView::ConsoleLineHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, scene.Cons[n]);
        const QRect toggle = consoleTabRect();
        p.fillRect(toggle, QColor(60, 40, 20, 220));
        p.setPen(QColor(230, 210, 160));
        p.drawText(toggle, Qt::AlignCenter, view_.consoleOpen() ? QStringLiteral("▲") : QStringLiteral("▼"));
    }
    const QRect people(view_.peopleLeft(), PeopleTop, 161, 200);
    if (visible(people)) p.drawPixmap(people.topLeft(), storePixmap(QStringLiteral("Scene.Image6")));

    // Drawn last so the net lies over every other layer.
    const QRect net = SceneView::landingNetRect();
    if (tackle.HasLandingNet && visible(net))
        p.drawPixmap(net.topLeft(), storePixmap(QStringLiteral("Scene.Podsach_Pic")));
}

// The first matching area wins, so the order of the tests sets which part of overlapping parts
// takes the click. The people tab lies inside the people panel's rectangle and must be tested
// before the panel. slot is written only for Hit::Slot and only when non-null.
ScenePicture::Hit ScenePicture::hitTest(QPoint pt, int* slot) const {
    const auto& tackle = sw::tackleState();
    const auto& scene = sw::sceneModel();
    if (tackle.HasLandingNet && SceneView::landingNetRect().contains(pt)) return Hit::Blocked;
    if (consoleTabRect().contains(pt)) return Hit::ConsoleToggle;
    if (peopleTabRect().contains(pt)) return Hit::ListToggle;
    if (QRect(view_.peopleLeft(), PeopleTop, 161, 200).contains(pt)) return Hit::Blocked;
    if (QRect(ConsoleLeft, view_.consoleTop(), 470, SceneView::ConsoleHeight).contains(pt))
        return Hit::Blocked;
    if (clockRect().contains(pt)) return Hit::Blocked;
    // Slots are tried from 3 down to 1, matching the paint order in which a later rod lies over an
    // earlier one.
    for (int n = 3; n >= 1; --n) {
        const auto& s = scene.SpeenPic[static_cast<std::size_t>(n)];
        if (s.Visible && rodRect(s).contains(pt)) {
            if (slot) *slot = n;
            return Hit::Slot;
        }
    }
    if (needsRect().contains(pt)) return Hit::Provisions;
    if (barRect().contains(pt)) return Hit::Blocked;
    const SceneView::EchoFace echo = SceneView::shownEchoFace();
    if (echo.profileBox.contains(pt)) return Hit::Profile;
    // filePixmap fills the cache and is not const, hence the cast.
    if (!echo.picture.isEmpty() &&
        QRect(echo.at, const_cast<ScenePicture*>(this)->filePixmap(echo.picture).size()).contains(pt))
        return Hit::Blocked;
    return Hit::Water;
}

// A rod's area is always 33x258 from its corner, whatever size its picture has.
QRect ScenePicture::rodRect(const sw::RodSlotPicture& rod) { return QRect(rod.Left, rod.Top, 33, 258); }

QRect ScenePicture::consoleTabRect() const { return QRect(ConsoleLeft + 205, view_.consoleTabTop(), 60, 10); }

QRect ScenePicture::peopleTabRect() const { return QRect(view_.peopleLeft(), PeopleTop, 28, 200); }

// The clickable places the picture paints itself: both tabs, the needs bars, the clock, each
// visible rod and the shown profile box.
QList<QRect> ScenePicture::paintedTargets() const {
    QList<QRect> places{consoleTabRect(), peopleTabRect(), needsRect(), clockRect()};
    const auto& scene = sw::sceneModel();
    for (std::size_t n = 1; n <= 3; ++n) {
        const auto& s = scene.SpeenPic[n];
        if (s.Visible) places << rodRect(s);
    }
    if (const QRect profile = SceneView::shownEchoFace().profileBox; !profile.isEmpty()) places << profile;
    return places;
}

void ScenePicture::mousePressEvent(QMouseEvent* e) { emit pressed(e->position().toPoint(), e->button()); }

void ScenePicture::mouseDoubleClickEvent(QMouseEvent* e) { emit doublePressed(e->position().toPoint()); }

// Each move over the picture is passed to the rules, whatever part it is over.
void ScenePicture::mouseMoveEvent(QMouseEvent* e) {
    SceneLogic::WaterMouseMove();
    QWidget::mouseMoveEvent(e);
}

// Returning true keeps the default tooltip handling from running; a tooltip given with clockRect
// hides once the cursor leaves it, and elsewhere any shown tooltip is hidden.
bool ScenePicture::event(QEvent* e) {
    // The clock label carries the weekday and the money in its tooltip, written as they are
    // when it shows (the money changes between the clock's hours).
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        if (clockRect().contains(help->pos()))
            QToolTip::showText(help->globalPos(), BaseMap::ClockToolTip(), this, clockRect());
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}
