#pragma once
// The fishing session as the game logic sees it: the three rod slots with their Tags, the
// floats and line dots, the labels and timers the fishing rules set. The rules that run
// it (the 50 ms main tick) are fishing/SceneModel.h; the fishing screen draws this state and
// forwards its timers there. Nothing in this file knows a widget. All positions are pixels of
// the water picture.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <utility>

namespace sw {

// Names of the rod and float pictures the screen keeps on its hidden picture form.
namespace RodPicture {
inline const QString SpNormal = QStringLiteral("SpNormal");
QString SpZabr(int n);   // "SpZabr1".."SpZabr3"
QString SpPods(int n);   // "SpPods1", "SpPods2"
QString SpIzgib(int n);  // "SpIzgib1".."SpIzgib5"
inline const QString PoplW = QStringLiteral("PoplW");  // standing float
inline const QString PoplH = QStringLiteral("PoplH");  // lying float
inline const QString CLin = QStringLiteral("CLin");    // blank bait indicator
}  // namespace RodPicture

// A rod slot's rod picture (SpeenPic n).
struct RodSlotPicture {
    std::int32_t Tag = 0;  // index in Spins of the rod standing here, 0 when empty
    std::int32_t Left = 0;
    std::int32_t Top = 224;
    bool Visible = false;
    QString Picture = RodPicture::SpNormal;
};

// A slot's float picture (Popl n): Height crops the picture at the water line.
struct FloatPicture {
    std::int32_t Tag = 0;
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Height = 22;
    bool Visible = false;
    QString Picture = RodPicture::PoplW;
};

// A slot's line dot (Sled n).
struct LineDot {
    std::int32_t Tag = 0;
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    bool Visible = false;
};

struct SceneModel {
    // Designed places of the rod pictures of slots 1..3; element 0 is unused.
    static constexpr std::array<std::int32_t, 4> SlotDesignLeft{0, 304, 160, 360};
    static constexpr std::int32_t RodNormalTop = 224;

    // Elements 1..3 are the slots; element 0 exists and takes no part.
    std::array<RodSlotPicture, 4> SpeenPic{};
    std::array<FloatPicture, 4> Popl{};
    std::array<LineDot, 4> Sled{};

    // Pointer marking the active slot.
    std::int32_t UkazatelLeft = 0;
    bool UkazatelVisible = false;

    // The picture of the active rod's bait (a program-relative file); the blank indicator after
    // a stack was used up.
    QString CurrentBaitPicture;

    QString EchoDepthText;  // the bait's depth on the echo sounder ("<depth> sm")

    // The bait picker is open, with its lines (names shown) and each line's serial number.
    bool BaitPickerOpen = false;
    QStringList BaitPickerLines;
    QStringList BaitPickerSerials;

    // Catch console of the computer anglers (Cons1..3) and the people at the location (List1:
    // a header line, then the names).
    std::array<QString, 4> Cons{};  // 1..3, the newest first
    QStringList LocationPeople;

    // A catch line on top of the console; the oldest of the three goes.
    void PushConsoleLine(QString line) {
        Cons[3] = std::move(Cons[2]);
        Cons[2] = std::move(Cons[1]);
        Cons[1] = std::move(line);
    }

    // Timers the fishing rules start and stop; the screen runs the real timers from these.
    bool FpsEnabled = false;
    bool SoundTimerEnabled = false;
    bool TimerAiEnabled = false;
    // The tournament's anglers catch once a minute (AiTimerInTur): from the tournament's start
    // to its results, wherever the player is; leaving a location does not stop it.
    bool AiTimerInTurEnabled = false;
    std::array<bool, 4> DeathForEnabled{};  // 1..3, the slots' loss timers
    bool TimerZacepEnabled = false;
    std::int32_t TimerZacepTag = 0;  // slot of the snagged rod

    // Main ticks since the last bite roll; only the main tick writes it.
    std::int32_t BiteTickCounter = 0;
};

}  // namespace sw
