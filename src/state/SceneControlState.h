#pragma once
// What the fishing screen shows beyond the rods: the location picture, the status line, the
// clock and the needs, the landing net, the online chat line and console. The screen's view
// model (fishing/screens/SceneView.h) turns these into places and sizes; the fishing screen's
// handlers (fishing/SceneInput.h) and the services that write into the screen change them.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace sw {

struct SceneControlState {
    // The picture shown as bank and water, a program-relative path; empty before a location.
    QString ScenePicture;

    // The status line's text and its 5 s timer (Timer_Messanger), which every new line restarts.
    QString StatusText;
    bool StatusLineTimerOn = false;
    std::uint64_t StatusLinesShown = 0;

    // The clock's time ("09:00"), written by the clock. Its hint (the weekday and the money) is
    // made when it shows (BaseMap::ClockToolTip).
    QString ClockText;
    // The needs levels 0..100 that the bars show: written by GameFunc::ShowNeedsBars, so the
    // bars follow satiety and alcohol at each clock step and meal, not at every change.
    std::int32_t SatietyShown = 0;
    std::int32_t AlcoholShown = 0;

    // The landing net and its 80 ms timer: the step of its dip (0 at rest, then 1..11, one a
    // tick; the fish is landed at step 6) and the water x it dipped at last (the hooked float's;
    // none while it stayed beside the bar).
    std::int32_t LandingNetStep = 0;
    std::optional<std::int32_t> LandingNetAt;
    bool LandingNetOn = false;

    // Online: the private send panel is open (Frame2), the chat line is open (Frame5) with the
    // text typed there (Text3, at most 80 characters), and the marker mode of the next click on
    // the water. While either is open the screen's own keys rest.
    bool SendPanelOpen = false;
    bool ChatLineOpen = false;
    QString ChatLineText;
    bool MarkerMode = false;

    // The seven-line online console below the picture (MultiInfo), newest on line 1 (colours
    // as decimal colour values).
    std::array<QString, 8> OnlineConsole{};
    std::array<QString, 8> OnlineConsoleColour{};
};

SceneControlState& sceneControlState();

}  // namespace sw
