#include "fishing/SceneInput.h"
#include "online/MdTCP.h"
#include "online/OnlineClient.h"

#include <array>

#include "base/Notepad.h"
#include "catch/Blast.h"
#include "catch/Keepnet.h"
#include "data/Catalogs.h"
#include "data/GameFunc.h"
#include "fishing/EchoSounder.h"
#include "fishing/FishingCommon.h"
#include "fishing/Graphics.h"
#include "fishing/Groundbait.h"
#include "fishing/SceneChange.h"
#include "fishing/SceneModel.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "state/GameState.h"
#include "tackle/Inventory.h"

namespace SceneLogic {

namespace {

const QString kProvodka = QStringLiteral("provodka");
const QString kPodtyazhka = QStringLiteral("podtyazhka");
const QString kPodsechka = QStringLiteral("podsechka");
const QString kZabros = QStringLiteral("zabros");

// Character codes of the key-press event, Windows-1251.
constexpr std::int32_t kEnter = 13;
constexpr std::int32_t kChatLatin = 113, kChatCyrillic = 233;        // "q", "й"
constexpr std::int32_t kBlastLatin = 98, kBlastCyrillic = 232;       // "b", "и"
constexpr std::int32_t kShovelLatin = 99, kShovelCyrillic = 241;     // "c", "с"
constexpr std::int32_t kNotepadLatin = 110, kNotepadCyrillic = 242;  // "n", "т"
constexpr std::int32_t kEchoCyrillic = 243;                          // "у"
constexpr std::int32_t kPrikormkaCyrillic = 249;                     // "щ"

// The top of the landing net after steps 1..11.
constexpr std::array<std::int32_t, 12> kNetTops{0, 470, 460, 450, 430, 415, 400, 415, 425, 435, 450, 480};

void messageBox(int text) { GameFunc::ShowDialog(fishing::textOrEmpty(75), fishing::textOrEmpty(text)); }

ClassSpin* activeRod() {
    auto& g = sw::gs();
    return g.CurSpin != 0 ? fishing::rodAt(g.CurSpin) : nullptr;
}

bool slotShown(std::int32_t slot) {
    return slot >= 1 && slot <= 3 && sw::gs().SpeenPic[static_cast<std::size_t>(slot)].Visible;
}

// The online chat line or the send panel is open: the screen's own keys rest.
bool gated() {
    const auto& g = sw::gs();
    return g.Frame2Visible || g.Frame5Visible;
}

void pointerToSlot(std::int32_t slot) {
    auto& g = sw::gs();
    g.UkazatelLeft = g.SpeenPic[static_cast<std::size_t>(slot)].Left - 3;
    g.UkazatelVisible = true;
}

void startLandingNet() {
    auto& g = sw::gs();
    if (!g.HasLandingNet) {
        fishing::showStatus(90);
        return;
    }
    g.LandingNetStep = 0;
    g.PodsachLeft = sw::SceneControlState::PodsachRestLeft;
    g.PodsachTop = sw::SceneControlState::PodsachRestTop;
    const ClassSpin* rod = activeRod();
    if (rod && rod->FishInHOOK)
        if (const sw::FloatPicture* popl = fishing::floatOf(*rod)) g.PodsachLeft = popl->Left;
    g.TimerPodsakOn = true;
}

void blast() {
    auto& g = sw::gs();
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
    Online::Send(QStringLiteral("boom"), {sw::gs().BaseName});
}

void throwPrikormka() {
    auto& g = sw::gs();
    if (g.CurPrikormkaMix == 0) {
        messageBox(133);
        return;
    }
    if (const ClassSpin* rod = activeRod()) GameFunc::ThrowPrikormka(rod->SpPoplX);
}

}  // namespace

void KeyDown(std::int32_t keyCode) {
    const SceneChange changed;
    auto& g = sw::gs();
    if (gated() || g.CurSpin == 0) return;
    ClassSpin* rod = activeRod();
    if (!rod) return;
    if (keyCode == g.KeyProvodka) {
        if (rod->SpeenBroken) return;
        if (rod->SpKlevEnabled && rod->Gruzilo != QLatin1String("blesna")) return;
        if (!rod->SpAnimBlock) {
            rod->SpStep = 1;
            rod->SpAnimEnabled = true;
            rod->SpAnimType = kProvodka;
            rod->SpProvodkaEnabled = true;
            rod->SpPoplHeight = 13;
            Graphics::DrawFloat(rod->SpScenePicIndex, g.CurSpin);
        }
    } else if (keyCode == g.KeyPodtyazhka) {
        if (!rod->SpAnimBlock) {
            rod->SetAnimation(kPodtyazhka);
            rod->SpAnimType = kPodtyazhka;
            rod->SpPodtyazhkaEnabled = true;
        }
    } else if (keyCode == g.KeyPodsak) {
        startLandingNet();
    }
}

void KeyUp(std::int32_t keyCode) {
    const SceneChange changed;
    auto& g = sw::gs();
    if (gated() || g.CurSpin == 0) return;
    ClassSpin* rod = activeRod();
    if (!rod) return;
    if (keyCode == g.KeyProvodka)
        rod->EndProvodka();
    else if (keyCode == g.KeyPodtyazhka)
        rod->EndPodtyazhka();
}

void KeyPress(std::int32_t c) {
    const SceneChange changed;
    auto& g = sw::gs();
    if (c == kEnter && g.Frame5Visible) {
        if (!g.Text3.isEmpty() && g.IsOnline) {
            // What the others read is what the player sees: a separator typed becomes a blank.
            const QString text = sw::proto::cleanTypedText(g.Text3);
            Online::Send(QStringLiteral("publicmessage"), {g.BaseName, QString::number(g.LocationIndex), text});
            PrintMultiConsole(g.PlayerName + QStringLiteral(": ") + text, QStringLiteral("0"));
        }
        g.Frame5Visible = false;
        return;
    }
    if (gated()) return;

    if (c == kChatLatin || c == kChatCyrillic) {
        g.Text3.clear();
        g.Frame5Visible = true;
    }
    if (c == kBlastLatin || c == kBlastCyrillic) blast();
    if (c == kShovelLatin || c == kShovelCyrillic) {
        if (!g.HasShovel)
            messageBox(320);
        else
            GameFunc::DigForBait();
    }
    if (c >= '1' && c <= '3' && slotShown(c - '0')) SelectSlot(c - '0');
    if (c == kNotepadLatin || c == kNotepadCyrillic) GameFunc::OpenNotepad();

    if (g.CurSpin == 0) return;
    ClassSpin* rod = activeRod();
    if (!rod) return;
    if (c == g.KeyPodsechka && !rod->SpAnimBlock) {
        rod->SetAnimation(kPodsechka);
        rod->SpAnimType = kPodsechka;
    }
    if (c == g.KeyEchoSounder || c == kEchoCyrillic) ToggleEchoSounder();
    if (c == g.KeyPrikormka || c == kPrikormkaCyrillic) throwPrikormka();
}

void WaterMouseDown(double x, double y) {
    const SceneChange changed;
    auto& g = sw::gs();
    if (g.MarkerMode) {
        Online::Send(QStringLiteral("marker"), {MdTCP::SelectedPerson(), QString::number(sw::RoundHalfEven(x)),
                                                QString::number(sw::RoundHalfEven(y))});
        g.MarkerMode = false;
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
        const double a = sw::Int(sw::Rnd() * g.Alcohol) + 1;
        const double b = sw::Int(sw::Rnd() * g.Alcohol) + 1;
        const double sign = s == 1 ? -1.0 : 1.0;
        rod->SpToX = static_cast<std::int32_t>(sw::RoundHalfEven(x + b * sign));
        rod->SpToY = static_cast<std::int32_t>(sw::RoundHalfEven(y + a * sign));
        rod->SetAnimation(kZabros);
        rod->SpAnimType = kZabros;
        rod->SpeenReset = true;
    }
    g.FpsEnabled = true;
    for (std::int32_t n = 1; n <= 3; ++n) {
        if (g.SpeenPic[static_cast<std::size_t>(n)].Tag == g.CurSpin) {
            pointerToSlot(n);
            break;
        }
    }
}

void WaterMouseMove() { sw::gs().Frame2Visible = false; }

void SelectSlot(std::int32_t slot) {
    const SceneChange changed;
    auto& g = sw::gs();
    if (slot < 1 || slot > 3) return;
    g.DeathForEnabled[static_cast<std::size_t>(slot)] = false;
    pointerToSlot(slot);
    const std::int32_t tag = g.SpeenPic[static_cast<std::size_t>(slot)].Tag;
    g.CurSpin = SlotRod(slot);
    const ClassSpin& rod = SlotSpin(slot);
    GameFunc::ShowStatusLine(sw::RodTitle(rod.SpName) + QLatin1Char(' ') + QString::number(tag));
    InventoryLogic::PrintCurProfit();
    g.EchDepthCaption = QString::number(rod.GlubinaNasadki) + QStringLiteral(" sm");
}

void SlotClick(std::int32_t slot) {
    const SceneChange changed;
    auto& g = sw::gs();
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
    auto& g = sw::gs();
    // An empty slot cannot be double-clicked on screen; it would count a rod out of the
    // water that was never in it.
    if (slot < 1 || slot > 3 || g.SpeenPic[static_cast<std::size_t>(slot)].Tag == 0) return;
    ClassSpin& r = SlotSpin(slot);
    if (r.MainKlevEnabled || r.SpKlevEnabled || r.FishInHOOK) return;
    r.SpInWater = false;
    auto& pic = g.SpeenPic[static_cast<std::size_t>(slot)];
    pic.Tag = 0;
    pic.Visible = false;
    g.Sled[static_cast<std::size_t>(slot)].Visible = false;
    g.Popl[static_cast<std::size_t>(slot)].Visible = false;
    r.SpScenePicIndex = 0;
    g.SpinsInWater -= 1;
    g.UkazatelVisible = false;
}

void LandingNetTick() {
    auto& g = sw::gs();
    g.LandingNetStep += 1;
    const std::int32_t step = g.LandingNetStep;
    if (step >= 1 && step <= 11) g.PodsachTop = kNetTops[static_cast<std::size_t>(step)];
    if (step == 6) GameFunc::LandFish();
    if (step >= 11) g.TimerPodsakOn = false;
}

void ToggleEchoSounder() {
    const SceneChange changed;
    auto& g = sw::gs();
    if (g.CurEchoSounder == 0) {
        messageBox(143);
        return;
    }
    if (!g.EchoSounderShown) {
        const std::int32_t cur = g.CurEchoSounder;
        const QString kind = cur >= 1 && cur <= g.EchoSounderCount && cur < static_cast<std::int32_t>(g.EchoSounders.size())
                                 ? g.EchoSounders[static_cast<std::size_t>(cur)]
                                 : QString();
        const QString dir = QStringLiteral("\\images\\interface\\");
        auto face = [&](const QString& file, int left, int top, int depthLeft, int depthTop) {
            g.EchPicture = dir + file;
            g.EchLeft = left;
            g.EchTop = top;
            g.EchVisible = true;
            g.EchDepthLeft = depthLeft;
            g.EchDepthTop = depthTop;
            g.EchDepthVisible = true;
            g.EchoSounderShown = true;
        };
        auto profileBox = [&](const QString& file, int left, int top, int width, int height) {
            g.Picture2Picture = dir + file;
            g.Picture2Left = left;
            g.Picture2Top = top;
            g.Picture2Width = width;
            g.Picture2Height = height;
            g.Picture2Visible = true;
        };
        if (kind == QLatin1String("depth scan")) {
            face(QStringLiteral("ec1.gif"), 224, 256, 280, 336);
        } else if (kind == QLatin1String("waterscan")) {
            face(QStringLiteral("ec2.gif"), 152, 224, 184, 272);
            profileBox(QStringLiteral("ec2_p.jpg"), 194, 310, 254, 81);
            GameFunc::DrawDepthProfile();
        } else if (kind == QLatin1String("fishfinder")) {
            face(QStringLiteral("ec3.gif"), 144, 168, 392, 200);
            profileBox(QStringLiteral("ec3_p.jpg"), 224, 336, 222, 80);
            g.Line1Visible = true;
            g.Timer1On = true;
            GameFunc::DrawDepthProfile();
        }
        return;
    }
    g.EchVisible = false;
    g.EchDepthVisible = false;
    g.Picture2Visible = false;
    g.Line1Visible = false;
    g.FishMarkShown = false;
    g.Timer1On = false;
    g.EchoSounderShown = false;
}

QString ProfilePointText(double px, double py) {
    const auto& g = sw::gs();
    double x = px, y = py;
    if (g.Picture2Width > 0 && g.Picture2Height > 0 && g.Profile.ScaleWidth > 0 && g.Profile.ScaleHeight > 0) {
        x = px * g.Profile.ScaleWidth / g.Picture2Width;
        y = py * g.Profile.ScaleHeight / g.Picture2Height;
    }
    return QString::number(x) + QStringLiteral(" : ") + QString::number(y);
}

void ConsoleToggle() {
    const SceneChange changed;
    auto& g = sw::gs();
    if (g.ConsoleSliding) return;
    if (g.Image7Top >= sw::SceneControlState::Image7OpenTop) {
        g.TimerConsDownOn = true;
        g.ConsoleSliding = true;
    }
    if (g.Image7Top <= sw::SceneControlState::Image7HiddenTop) {
        g.TimerConsUpOn = true;
        g.ConsoleSliding = true;
    }
}

namespace {
void moveConsole(std::int32_t dy) {
    auto& g = sw::gs();
    g.Image7Top += dy;
    g.Label6Top += dy;
    for (std::size_t n = 1; n <= 3; ++n) g.ConsTop[n] += dy;
}
void setConsole(bool open) {
    auto& g = sw::gs();
    g.Image7Top = open ? sw::SceneControlState::Image7OpenTop : sw::SceneControlState::Image7HiddenTop;
    g.Label6Top = open ? 54 : 2;
    g.ConsTop = open ? std::array<std::int32_t, 4>{0, 16, 32, 48} : std::array<std::int32_t, 4>{0, -36, -20, -4};
    g.ConsoleSliding = false;
}
void moveList(std::int32_t dx) {
    auto& g = sw::gs();
    g.Image6Left += dx;
    g.Label5Left += dx;
    g.List1Left += dx;
}
void setList(bool open) {
    auto& g = sw::gs();
    g.Image6Left = open ? sw::SceneControlState::Image6OpenLeft : sw::SceneControlState::Image6HiddenLeft;
    g.Label5Left = open ? 488 : 616;
    g.List1Left = open ? 512 : 640;
    g.PeopleListSliding = false;
}
}  // namespace

void ConsDownTick() {
    auto& g = sw::gs();
    moveConsole(-10);
    if (g.Image7Top <= sw::SceneControlState::Image7HiddenTop) {
        setConsole(false);
        g.TimerConsDownOn = false;
    }
}

void ConsUpTick() {
    auto& g = sw::gs();
    moveConsole(10);
    if (g.Image7Top >= sw::SceneControlState::Image7OpenTop) {
        setConsole(true);
        g.TimerConsUpOn = false;
    }
}

void ListToggle() {
    const SceneChange changed;
    auto& g = sw::gs();
    if (g.PeopleListSliding) return;
    if (g.Image6Left <= sw::SceneControlState::Image6OpenLeft) {
        g.TimerListDownOn = true;
        g.PeopleListSliding = true;
    }
    if (g.Image6Left >= sw::SceneControlState::Image6HiddenLeft) {
        g.TimerListUpOn = true;
        g.PeopleListSliding = true;
    }
}

void ListDownTick() {
    auto& g = sw::gs();
    moveList(20);
    if (g.Image6Left >= sw::SceneControlState::Image6HiddenLeft) {
        setList(false);
        g.TimerListDownOn = false;
    }
}

void ListUpTick() {
    auto& g = sw::gs();
    moveList(-20);
    if (g.Image6Left <= sw::SceneControlState::Image6OpenLeft) {
        setList(true);
        g.TimerListUpOn = false;
    }
}

bool RodSetupAllowed() {
    const SceneChange changed;
    if (sw::gs().CurSpin != 0) return true;
    messageBox(283);
    return false;
}

bool LeaveLocation() {
    const SceneChange changed;
    auto& g = sw::gs();
    // TODO(online): refused while the duel countdown (Timer2) runs.
    Online::SendAtLocation(QStringLiteral("outlocation"));
    ModSound::PlayWave(QStringLiteral("\\Sound\\clback.wav"));
    EndProcessLovli();
    // A rod-loss timer must not fire after the rods left the water: it would take a rod
    // away from a player who is no longer fishing.
    for (std::size_t n = 1; n <= 3; ++n) g.DeathForEnabled[n] = false;
    g.AtLocation = false;
    return true;
}

void PrintMultiConsole(const QString& line, const QString& colour) {
    const SceneChange changed;
    auto& g = sw::gs();
    for (std::size_t n = 7; n >= 2; --n) {
        g.MultiInfo[n] = g.MultiInfo[n - 1];
        g.MultiInfoColour[n] = g.MultiInfoColour[n - 1];
    }
    g.MultiInfo[1] = line;
    g.MultiInfoColour[1] = colour;
}

}  // namespace SceneLogic
