/*
 * Turns the session's echo sounder and landing net state into screen geometry, and drives the two
 * side panels' slides. The constructor builds four timers, one per panel and direction. A toggle
 * picks a direction while a panel is at rest. That timer then calls the panel's step every
 * SlidePeriod until the step clamps the panel to an end and clears the slide. Only the slide
 * fields are per object; the echo, net and needs methods are static and read the session's state.
 */
#include "fishing/screens/SceneView.h"
#include "state/EchoState.h"
#include "state/SceneControlState.h"

#include <algorithm>
#include <array>


namespace {

// The net's top at steps 1..11 of its dip; beside the bar before and after.
constexpr std::array<int, 12> kNetTops{0, 470, 460, 450, 430, 415, 400, 415, 425, 435, 450, 480};

}  // namespace

SceneView::SceneView() {
    // Each timer runs only while its panel's slide equals its direction. Copying is deleted, so
    // the captured this and the field pointers stay tied to this object.
    auto slide = [this](const char* name, const Slide* panel, Slide way, void (SceneView::*step)(int), int by) {
        return sw::GameTimer{QString::fromLatin1(name), [panel, way] { return *panel == way; },
                             [] { return SlidePeriod; }, [this, step, by] { (this->*step)(by); }, {}};
    };
    timers_.push_back(slide("consoleShutting", &consoleSlide_, Slide::Shut, &SceneView::consoleStep, -10));
    timers_.push_back(slide("consoleOpening", &consoleSlide_, Slide::Open, &SceneView::consoleStep, 10));
    timers_.push_back(slide("peopleShutting", &peopleSlide_, Slide::Shut, &SceneView::peopleStep, 20));
    timers_.push_back(slide("peopleOpening", &peopleSlide_, Slide::Open, &SceneView::peopleStep, -20));
}

void SceneView::toggleConsole() {
    // A top strictly between the two ends would start no slide, but the steps always clamp to an
    // end.
    if (consoleSlide_ != Slide::None) return;
    if (consoleTop_ >= ConsoleOpenTop)
        consoleSlide_ = Slide::Shut;
    else if (consoleTop_ <= ConsoleShutTop)
        consoleSlide_ = Slide::Open;
}

// Shutting from 8 by -10 gives -2, -12, -22, -32, -42 and then -52, clamped to -44. That is six
// ticks, and opening back to 8 also takes six.
void SceneView::consoleStep(int dy) {
    consoleTop_ += dy;
    if (consoleTop_ <= ConsoleShutTop || consoleTop_ >= ConsoleOpenTop) {
        consoleTop_ = std::clamp(consoleTop_, ConsoleShutTop, ConsoleOpenTop);
        consoleSlide_ = Slide::None;
    }
}

void SceneView::togglePeople() {
    if (peopleSlide_ != Slide::None) return;
    if (peopleLeft_ <= PeopleOpenLeft)
        peopleSlide_ = Slide::Shut;
    else if (peopleLeft_ >= PeopleShutLeft)
        peopleSlide_ = Slide::Open;
}

// Shutting goes 480, 500, … 600, then 620 clamped to 608: seven ticks of +20. Opening back to 480
// also takes seven.
void SceneView::peopleStep(int dx) {
    peopleLeft_ += dx;
    if (peopleLeft_ <= PeopleOpenLeft || peopleLeft_ >= PeopleShutLeft) {
        peopleLeft_ = std::clamp(peopleLeft_, PeopleOpenLeft, PeopleShutLeft);
        peopleSlide_ = Slide::None;
    }
}

// DepthScan has no profile picture or box, so its profileBox stays empty. None and any unmatched
// layout give an empty face with no picture.
SceneView::EchoFace SceneView::echoFace(sw::EchoLayout layout) {
    const QString dir = QStringLiteral("\\images\\interface\\");
    switch (layout) {
        case sw::EchoLayout::DepthScan:
            return {dir + QStringLiteral("ec1.gif"), {224, 256}, {280, 336}, {}, {}, false};
        case sw::EchoLayout::Waterscan:
            return {dir + QStringLiteral("ec2.gif"), {152, 224}, {184, 272}, dir + QStringLiteral("ec2_p.jpg"),
                    QRect(194, 310, 254, 81), false};
        case sw::EchoLayout::Fishfinder:
            return {dir + QStringLiteral("ec3.gif"), {144, 168}, {392, 200}, dir + QStringLiteral("ec3_p.jpg"),
                    QRect(224, 336, 222, 80), true};
        case sw::EchoLayout::None:
            break;
    }
    return {};
}

SceneView::EchoFace SceneView::shownEchoFace() {
    const auto& g = sw::echoState();
    return g.EchoSounderShown ? echoFace(g.EchoSounderLayout) : EchoFace{};
}

// Box pixels are scaled to the profile's own scale. With the Waterscan box 254 wide and ScaleWidth
// 508, x 100 gives 200. If the box is empty or a scale is not positive, the raw pixels are shown.
QString SceneView::profilePointText(QPoint p) {
    const auto& pr = sw::echoState().Profile;
    const QRect box = shownEchoFace().profileBox;
    double x = p.x(), y = p.y();
    if (box.width() > 0 && box.height() > 0 && pr.ScaleWidth > 0 && pr.ScaleHeight > 0) {
        x = x * pr.ScaleWidth / box.width();
        y = y * pr.ScaleHeight / box.height();
    }
    return QString::number(x) + QStringLiteral(" : ") + QString::number(y);
}

QRect SceneView::landingNetRect() {
    const auto& g = sw::sceneControlState();
    const int step = g.LandingNetStep;
    // Only steps 1..11 index the table, so its entry 0 is never used. Step 6 puts the top at 400,
    // and any other step leaves the net at the rest height 480.
    const int top = step >= 1 && step <= 11 ? kNetTops[static_cast<std::size_t>(step)] : LandingNetRest.y();
    return QRect(g.LandingNetAt.value_or(LandingNetRest.x()), top, 60, 130);
}

// Levels outside 0..100 are pinned: -5 gives 0 and 130 gives 100.
int SceneView::needsBarWidth(std::int32_t level) { return std::clamp(level, 0, 100); }
