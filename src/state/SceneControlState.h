#pragma once
// What the fishing screen's own controls show beyond the rods: the location picture, the
// status line, the clock label and needs bars, the landing net, the echo sounder's layout,
// the two sliding side panels, the online chat line and console. The screen paints these;
// the fishing screen's handlers (fishing/SceneInput.h) and the services that write into the
// screen change them. Positions are pixels of the water picture.
#include <QString>
#include <array>
#include <cstdint>

namespace sw {

struct SceneControlState {
    // The picture shown as bank and water, a program-relative path; empty before a location.
    QString ScenePicture;

    // Status line (Info) and its 5 s timer (Timer_Messanger), which every new line restarts.
    QString InfoCaption;
    bool StatusLineTimerOn = false;
    std::uint64_t StatusLinesShown = 0;

    // Clock label (Label4) and its tooltip, written by the clock and the location entry.
    QString Label4Caption;
    QString Label4ToolTip;
    // Satiety and alcohol bars, 0..100 px.
    std::int32_t LabelEatWidth = 0;
    std::int32_t LabelAlcWidth = 0;

    // Landing net (Podsach_Pic) and its 80 ms timer.
    static constexpr std::int32_t PodsachRestLeft = 320;
    static constexpr std::int32_t PodsachRestTop = 480;
    std::int32_t LandingNetStep = 0;
    std::int32_t PodsachLeft = PodsachRestLeft;
    std::int32_t PodsachTop = PodsachRestTop;
    bool TimerPodsakOn = false;

    // Echo sounder display: the device's face (Ech), its depth label and the profile box.
    QString EchPicture;  // program-relative
    std::int32_t EchLeft = 0;
    std::int32_t EchTop = 0;
    bool EchVisible = false;
    std::int32_t EchDepthLeft = 0;
    std::int32_t EchDepthTop = 0;
    bool EchDepthVisible = false;
    QString Picture2Picture;  // program-relative
    std::int32_t Picture2Left = 0;
    std::int32_t Picture2Top = 0;
    std::int32_t Picture2Width = 0;
    std::int32_t Picture2Height = 0;
    bool Picture2Visible = false;
    bool Line1Visible = false;  // the fishfinder's sweep line
    static constexpr std::int32_t RadFishLeft = 184;
    static constexpr std::int32_t RadFishTop = 216;

    // Catch console panel (Image7 with Label6 and Cons1..3), open at the designed tops.
    static constexpr std::int32_t Image7OpenTop = 8;
    static constexpr std::int32_t Image7HiddenTop = -44;
    std::int32_t Image7Top = Image7OpenTop;
    std::int32_t Label6Top = 54;
    std::array<std::int32_t, 4> ConsTop{0, 16, 32, 48};  // 1..3
    bool ConsoleSliding = false;
    bool TimerConsDownOn = false;
    bool TimerConsUpOn = false;

    // People-list panel (Image6 with Label5 and List1), open at the designed lefts.
    static constexpr std::int32_t Image6OpenLeft = 480;
    static constexpr std::int32_t Image6HiddenLeft = 608;
    std::int32_t Image6Left = Image6OpenLeft;
    std::int32_t Label5Left = 488;
    std::int32_t List1Left = 512;
    bool PeopleListSliding = false;
    bool TimerListDownOn = false;
    bool TimerListUpOn = false;

    // Online: the send panel (Frame2), the chat line (Frame5 with Text3, at most 80
    // characters) and the marker mode of the next click on the water.
    bool Frame2Visible = false;
    bool Frame5Visible = false;
    QString Text3;
    bool MarkerMode = false;

    // The seven-line online console below the picture, newest on line 1 (colours as decimal
    // colour values).
    std::array<QString, 8> MultiInfo{};
    std::array<QString, 8> MultiInfoColour{};
};

}  // namespace sw
