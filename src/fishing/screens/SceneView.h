#pragma once
// The fishing screen's view model: it turns what the session means (sw::echoState(),
// sw::sceneControlState(): the echo sounder shown and its layout, the landing net's step, the
// needs levels) into the places and sizes the screen paints, and runs what is the screen's own: the two side panels (the catch
// console and the people list) open, shut or sliding, with their slide timers. The rules never
// read it; the screen owns one and paints from it.
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>

#include "platform/GameTimers.h"
#include "state/EchoState.h"

class SceneView {
public:
    SceneView();
    SceneView(const SceneView&) = delete;
    SceneView& operator=(const SceneView&) = delete;

    // The catch console: its panel slides up over the top edge and back, 10 px a tick; the
    // tab under it and its three lines move with it.
    static constexpr int ConsoleOpenTop = 8;
    static constexpr int ConsoleShutTop = -44;
    static constexpr int ConsoleHeight = 46;
    // A line of the console's font; the three lie inside the panel, the third above its frame.
    static constexpr int ConsoleLineHeight = 13;
    int consoleTop() const { return consoleTop_; }
    int consoleTabTop() const { return consoleTop_ + ConsoleHeight; }
    int consoleLineTop(int line) const { return consoleTop_ + 4 + ConsoleLineHeight * (line - 1); }  // 1..3
    bool consoleOpen() const { return consoleTop_ >= ConsoleOpenTop; }
    // A click on the tab: an open panel slides shut, a shut one open; a click while it slides
    // is ignored.
    void toggleConsole();

    // The people list: its panel slides off to the right edge and back, 20 px a tick, and the
    // list inside moves with it.
    static constexpr int PeopleOpenLeft = 480;
    static constexpr int PeopleShutLeft = 608;
    int peopleLeft() const { return peopleLeft_; }
    int peopleListLeft() const { return peopleLeft_ + 32; }
    void togglePeople();

    // The slides' timers, one a direction and panel (consoleShutting, consoleOpening,
    // peopleShutting, peopleOpening); the screen's QTimers TimerConsDown, TimerConsUp,
    // TimerListDown and TimerListUp forward to them.
    static constexpr std::int32_t SlidePeriod = 50;
    const sw::TimerTable& timers() const { return timers_; }

    // The echo sounder's face, the place of its depth readout and its profile box (empty for
    // a device without one), by the layout of the device shown.
    struct EchoFace {
        QString picture;  // program-relative
        QPoint at;
        QPoint depthAt;
        QString profilePicture;  // program-relative
        QRect profileBox;
        bool sweep = false;  // the fishfinder's sweep line
    };
    static EchoFace echoFace(sw::EchoLayout layout);
    // What the screen shows now: the face of the layout shown, none while it is switched off.
    static EchoFace shownEchoFace();
    // The fishfinder's fish mark.
    static constexpr QPoint FishMarkAt{184, 216};
    // A click in the profile box at `p` (pixels of the box) in the profile's own scale, "x : y".
    static QString profilePointText(QPoint p);

    // The landing net's picture: beside the bar at rest, over the water x it dipped at,
    // reaching out and back by its step.
    static constexpr QPoint LandingNetRest{320, 480};
    static QRect landingNetRect();

    // A needs bar's width in px for a level 0..100.
    static int needsBarWidth(std::int32_t level);

private:
    enum class Slide { None, Shut, Open };
    void consoleStep(int dy);
    void peopleStep(int dx);

    int consoleTop_ = ConsoleOpenTop;
    Slide consoleSlide_ = Slide::None;
    int peopleLeft_ = PeopleOpenLeft;
    Slide peopleSlide_ = Slide::None;
    sw::TimerTable timers_;
};
