#include "fishing/SceneInput.h"
#include "online/Duels.h"
#include "online/MdTCP.h"
#include "online/OnlineClient.h"

#include "base/Notepad.h"
#include "catch/Blast.h"
#include "catch/Keepnet.h"
#include "data/Catalogs.h"
#include "data/GameFunc.h"
#include "fishing/ClassSpin.h"
#include "fishing/EchoSounder.h"
#include "fishing/FishingCommon.h"
#include "fishing/Graphics.h"
#include "fishing/Groundbait.h"
#include "fishing/SceneChange.h"
#include "fishing/SceneModel.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "state/EchoState.h"
#include "state/GroundbaitState.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/ProvisionsState.h"
#include "state/SceneControlState.h"
#include "state/SceneModelState.h"
#include "state/TackleState.h"
#include "tackle/Inventory.h"

namespace SceneLogic {

namespace {

// Character codes of the key-press event, Windows-1251.
constexpr std::int32_t kEnter = 13;
constexpr std::int32_t kChatLatin = 113, kChatCyrillic = 233;        // "q", "й"
constexpr std::int32_t kBlastLatin = 98, kBlastCyrillic = 232;       // "b", "и"
constexpr std::int32_t kShovelLatin = 99, kShovelCyrillic = 241;     // "c", "с"
constexpr std::int32_t kNotepadLatin = 110, kNotepadCyrillic = 242;  // "n", "т"
constexpr std::int32_t kEchoCyrillic = 243;                          // "у"
constexpr std::int32_t kPrikormkaCyrillic = 249;                     // "щ"

// The landing net lands the fish at its farthest reach and is back after its last step.
constexpr std::int32_t kNetLandsAt = 6;
constexpr std::int32_t kNetSteps = 11;

void messageBox(int text) { GameFunc::ShowDialog(fishing::textOrEmpty(75), fishing::textOrEmpty(text)); }

ClassSpin* activeRod() {
    auto& g = sw::tackleState();
    return g.CurSpin != 0 ? fishing::rodAt(g.CurSpin) : nullptr;
}

bool slotShown(std::int32_t slot) {
    return slot >= 1 && slot <= 3 && sw::sceneModel().SpeenPic[static_cast<std::size_t>(slot)].Visible;
}

// The online chat line or the send panel is open: the screen's own keys rest.
bool gated() {
    const auto& g = sw::sceneControlState();
    return g.SendPanelOpen || g.ChatLineOpen;
}

void pointerToSlot(std::int32_t slot) {
    auto& g = sw::sceneModel();
    g.UkazatelLeft = g.SpeenPic[static_cast<std::size_t>(slot)].Left - 3;
    g.UkazatelVisible = true;
}

void startLandingNet() {
    auto& tackle = sw::tackleState();
    auto& sceneControl = sw::sceneControlState();
    if (!tackle.HasLandingNet) {
        fishing::showStatus(90);
        return;
    }
    sceneControl.LandingNetStep = 0;
    sceneControl.LandingNetAt.reset();
    const ClassSpin* rod = activeRod();
    if (rod && rod->FishInHOOK)
        if (const sw::FloatPicture* popl = fishing::floatOf(*rod)) sceneControl.LandingNetAt = popl->Left;
    sceneControl.LandingNetOn = true;
}

void blast() {
    auto& g = sw::provisionsState();
    if (!g.HasExplosive) {
        messageBox(304);
        return;
    }
    for (std::int32_t n = 1; n <= 3; ++n) {
        if (slotShown(n)) {
            messageBox(303);
            return;
        }
    }
    GameFunc::ExplodeDynamite();
    // The blast sound lies in the program folder like every other sound, wherever the
    // current folder is.
    ModSound::PlayWave(QStringLiteral("\\Sound\\boom.wav"));
    Online::Send(QStringLiteral("boom"), {sw::playerState().BaseName});
}

void throwPrikormka() {
    auto& g = sw::groundbaitState();
    if (g.CurPrikormkaMix == 0) {
        messageBox(133);
        return;
    }
    if (const ClassSpin* rod = activeRod()) GameFunc::ThrowPrikormka(rod->SpPoplX);
}

}  // namespace

void KeyDown(std::int32_t keyCode) {
    const SceneChange changed;
    auto& tackle = sw::tackleState();
    auto& keys = sw::keyState();
    if (gated() || tackle.CurSpin == 0) return;
    ClassSpin* rod = activeRod();
    if (!rod) return;
    // The active rod stays chosen when it is taken out of the water; the held key's repeats
    // must not reel it in there, where a snag under its last float would take its lure.
    const bool heldMotion = keyCode == keys.KeyProvodka || keyCode == keys.KeyPodtyazhka;
    if (heldMotion && !rod->SpInWater) return;
    if (keyCode == keys.KeyProvodka) {
        if (rod->SpeenBroken) return;
        if (rod->SpKlevEnabled && rod->Gruzilo != QLatin1String("blesna")) return;
        if (!rod->SpAnimBlock) {
            rod->SpStep = 1;
            rod->SpAnimEnabled = true;
            rod->SpAnimType = RodAnimation::Retrieve;
            rod->SpProvodkaEnabled = true;
            rod->SpPoplHeight = 13;
            Graphics::DrawFloat(rod->SpScenePicIndex, tackle.CurSpin);
        }
    } else if (keyCode == keys.KeyPodtyazhka) {
        if (!rod->SpAnimBlock) {
            rod->SetAnimation(RodAnimation::PullUp);
            rod->SpPodtyazhkaEnabled = true;
        }
    } else if (keyCode == keys.KeyPodsak) {
        startLandingNet();
    }
}

void KeyUp(std::int32_t keyCode) {
    const SceneChange changed;
    auto& tackle = sw::tackleState();
    auto& keys = sw::keyState();
    RodAnimation motion = RodAnimation::None;
    if (keyCode == keys.KeyProvodka)
        motion = RodAnimation::Retrieve;
    else if (keyCode == keys.KeyPodtyazhka)
        motion = RodAnimation::PullUp;
    else
        return;
    if (!gated()) {
        if (ClassSpin* rod = activeRod()) {
            if (motion == RodAnimation::Retrieve)
                rod->EndProvodka();
            else
                rod->EndPodtyazhka();
        }
    }
    // The key's motion may run on a rod that is no longer the active one (another rod chosen,
    // the fight's rod lost) or while the chat line or the send panel is open: the release ends
    // it there all the same. A lost release would leave that rod reeling or pulled up for good,
    // deaf to every cast and offered no bite.
    for (std::int32_t r = 1; r <= tackle.SpinCount; ++r)
        if (ClassSpin* rod = fishing::rodAt(r)) GameFunc::EndHeldMotion(*rod, motion);
}

void KeyPress(std::int32_t c) {
    const SceneChange changed;
    auto& sceneControl = sw::sceneControlState();
    auto& player = sw::playerState();
    auto& map = sw::mapState();
    auto& tackle = sw::tackleState();
    auto& keys = sw::keyState();
    if (c == kEnter && sceneControl.ChatLineOpen) {
        if (!sceneControl.ChatLineText.isEmpty() && player.IsOnline) {
            // What the others read is what the player sees: a separator typed becomes a blank.
            const QString text = sw::proto::cleanTypedText(sceneControl.ChatLineText);
            Online::Send(QStringLiteral("publicmessage"),
                         {player.BaseName, QString::number(map.LocationIndex), text});
            PrintMultiConsole(player.PlayerName + QStringLiteral(": ") + text, QStringLiteral("0"));
        }
        sceneControl.ChatLineOpen = false;
        return;
    }
    if (gated()) return;

    if (c == kChatLatin || c == kChatCyrillic) {
        sceneControl.ChatLineText.clear();
        sceneControl.ChatLineOpen = true;
    }
    if (c == kBlastLatin || c == kBlastCyrillic) blast();
    if (c == kShovelLatin || c == kShovelCyrillic) {
        if (!tackle.HasShovel)
            messageBox(320);
        else
            GameFunc::DigForBait();
    }
    if (c >= '1' && c <= '3' && slotShown(c - '0')) SelectSlot(c - '0');
    if (c == kNotepadLatin || c == kNotepadCyrillic) GameFunc::OpenNotepad();

    if (tackle.CurSpin == 0) return;
    ClassSpin* rod = activeRod();
    if (!rod) return;
    if (c == keys.KeyPodsechka && !rod->SpAnimBlock) {
        rod->SetAnimation(RodAnimation::Strike);
    }
    if (c == keys.KeyEchoSounder || c == kEchoCyrillic) ToggleEchoSounder();
    if (c == keys.KeyPrikormka || c == kPrikormkaCyrillic) throwPrikormka();
}

void WaterMouseDown(double x, double y) {
    const SceneChange changed;
    auto& sceneControl = sw::sceneControlState();
    auto& player = sw::playerState();
    auto& scene = sw::sceneModel();
    auto& tackle = sw::tackleState();
    if (sceneControl.MarkerMode) {
        Online::Send(QStringLiteral("marker"), {MdTCP::SelectedPerson(), QString::number(sw::RoundHalfEven(x)),
                                                QString::number(sw::RoundHalfEven(y))});
        sceneControl.MarkerMode = false;
        return;
    }
    ClassSpin* rod = activeRod();
    if (!rod || !rod->SpInWater) {
        GameFunc::StartRipples(static_cast<std::int32_t>(sw::RoundHalfEven(x)),
                               static_cast<std::int32_t>(sw::RoundHalfEven(y)), 1000);
        return;
    }
    // A snagged lure or a used-up line leaves the rod broken and without bait: the break is
    // what the player must hear about, since new bait alone would not make it cast.
    if (rod->SpeenBroken) {
        fishing::showStatus(91);
        return;
    }
    if (rod->SpProfit == 0) {
        fishing::showStatus(137);
        return;
    }
    if (!rod->SpAnimBlock && !rod->SpPodtyazhkaEnabled && !rod->SpProvodkaEnabled && !rod->FishInHOOK &&
        !rod->SpKlevEnabled) {
        sw::Randomize();
        const double s = sw::Int(sw::Rnd() * 2) + 1;
        const double a = sw::Int(sw::Rnd() * player.Alcohol) + 1;
        const double b = sw::Int(sw::Rnd() * player.Alcohol) + 1;
        const double sign = s == 1 ? -1.0 : 1.0;
        rod->SpToX = static_cast<std::int32_t>(sw::RoundHalfEven(x + b * sign));
        rod->SpToY = static_cast<std::int32_t>(sw::RoundHalfEven(y + a * sign));
        rod->SetAnimation(RodAnimation::Cast);
        rod->SpeenReset = true;
    }
    scene.FpsEnabled = true;
    for (std::int32_t n = 1; n <= 3; ++n) {
        if (scene.SpeenPic[static_cast<std::size_t>(n)].Tag == tackle.CurSpin) {
            pointerToSlot(n);
            break;
        }
    }
}

void WaterMouseMove() { sw::sceneControlState().SendPanelOpen = false; }

void SelectSlot(std::int32_t slot) {
    const SceneChange changed;
    auto& scene = sw::sceneModel();
    auto& tackle = sw::tackleState();
    if (slot < 1 || slot > 3) return;
    scene.DeathForEnabled[static_cast<std::size_t>(slot)] = false;
    pointerToSlot(slot);
    const std::int32_t tag = scene.SpeenPic[static_cast<std::size_t>(slot)].Tag;
    tackle.CurSpin = SlotRod(slot);
    const ClassSpin& rod = SlotSpin(slot);
    GameFunc::ShowStatusLine(sw::RodTitle(rod.SpName) + QLatin1Char(' ') + QString::number(tag));
    InventoryLogic::PrintCurProfit();
    scene.EchoDepthText = QString::number(rod.GlubinaNasadki) + QStringLiteral(" sm");
}

void SlotClick(std::int32_t slot) {
    const SceneChange changed;
    auto& g = sw::playerState();
    if (g.Alcohol >= 40) {
        sw::Randomize();
        const double v = sw::Int((10 - sw::Int(g.Alcohol / 10.0)) * sw::Rnd()) + 1;
        if (v <= 2) {
            const auto s = static_cast<std::int32_t>(sw::Int(sw::Rnd() * 3) + 1);
            if (slotShown(s)) slot = s;
        }
    }
    SelectSlot(slot);
}

void SlotDblClick(std::int32_t slot) {
    const SceneChange changed;
    auto& scene = sw::sceneModel();
    auto& tackle = sw::tackleState();
    // An empty slot cannot be double-clicked on screen; it would count a rod out of the
    // water that was never in it.
    if (slot < 1 || slot > 3 || scene.SpeenPic[static_cast<std::size_t>(slot)].Tag == 0) return;
    ClassSpin& r = SlotSpin(slot);
    if (r.MainKlevEnabled || r.SpKlevEnabled || r.FishInHOOK) return;
    // A retrieve or pull-up held on it ends with the rod's stay: it must not follow the rod
    // out and back in again.
    GameFunc::EndHeldMotions(r);
    r.SpInWater = false;
    auto& pic = scene.SpeenPic[static_cast<std::size_t>(slot)];
    pic.Tag = 0;
    pic.Visible = false;
    scene.Sled[static_cast<std::size_t>(slot)].Visible = false;
    scene.Popl[static_cast<std::size_t>(slot)].Visible = false;
    r.SpScenePicIndex = 0;
    tackle.SpinsInWater -= 1;
    scene.UkazatelVisible = false;
}

void LandingNetTick() {
    auto& g = sw::sceneControlState();
    g.LandingNetStep += 1;
    const std::int32_t step = g.LandingNetStep;
    if (step == kNetLandsAt) GameFunc::LandFish();
    if (step >= kNetSteps) g.LandingNetOn = false;
}

void ToggleEchoSounder() {
    const SceneChange changed;
    auto& tackle = sw::tackleState();
    auto& echo = sw::echoState();
    if (tackle.CurEchoSounder == 0) {
        messageBox(143);
        return;
    }
    if (!echo.EchoSounderShown) {
        const std::int32_t cur = tackle.CurEchoSounder;
        const QString kind = cur >= 1 && cur <= tackle.EchoSounderCount &&
                                     cur < static_cast<std::int32_t>(tackle.EchoSounders.size())
                                 ? tackle.EchoSounders[static_cast<std::size_t>(cur)]
                                 : QString();
        sw::EchoLayout layout = sw::EchoLayout::None;
        if (kind == QLatin1String("depth scan"))
            layout = sw::EchoLayout::DepthScan;
        else if (kind == QLatin1String("waterscan"))
            layout = sw::EchoLayout::Waterscan;
        else if (kind == QLatin1String("fishfinder"))
            layout = sw::EchoLayout::Fishfinder;
        if (layout == sw::EchoLayout::None) return;
        echo.EchoSounderLayout = layout;
        echo.EchoSounderShown = true;
        if (layout != sw::EchoLayout::DepthScan) GameFunc::DrawDepthProfile();
        return;
    }
    echo.FishMarkShown = false;
    echo.EchoSounderShown = false;
    echo.EchoSounderLayout = sw::EchoLayout::None;
}

bool FishfinderSweeping() {
    const auto& g = sw::echoState();
    return g.EchoSounderShown && g.EchoSounderLayout == sw::EchoLayout::Fishfinder;
}

bool RodSetupAllowed() {
    const SceneChange changed;
    if (sw::tackleState().CurSpin != 0) return true;
    messageBox(283);
    return false;
}

bool LeaveLocation() {
    // A running duel keeps the player at the water.
    if (Duels::Running()) return false;
    LeaveWater(sw::playerState().BaseName);
    return true;
}

void LeaveWater(const QString& base, bool withSound) {
    const SceneChange changed;
    auto& scene = sw::sceneModel();
    auto& player = sw::playerState();
    Online::SendAtLocation(QStringLiteral("outlocation"), base);
    if (withSound) ModSound::PlayWave(QStringLiteral("\\Sound\\clback.wav"));
    EndProcessLovli();
    // A rod-loss timer must not fire after the rods left the water: it would take a rod
    // away from a player who is no longer fishing.
    for (std::size_t n = 1; n <= 3; ++n) scene.DeathForEnabled[n] = false;
    player.AtLocation = false;
}

void PrintMultiConsole(const QString& line, const QString& colour) {
    const SceneChange changed;
    auto& g = sw::sceneControlState();
    for (std::size_t n = 7; n >= 2; --n) {
        g.OnlineConsole[n] = g.OnlineConsole[n - 1];
        g.OnlineConsoleColour[n] = g.OnlineConsoleColour[n - 1];
    }
    g.OnlineConsole[1] = line;
    g.OnlineConsoleColour[1] = colour;
}

}  // namespace SceneLogic
