// A number and its unit stay on one line wherever a line can break: each text the rules build
// for a wrapped label, a message box or a console line is laid out in that place's own font at
// every narrow width, and no line may end with a number whose unit begins the next one.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QListWidget>
#include <QMap>
#include <QRegularExpression>
#include <QTextLayout>
#include <functional>

#include "ScreenTour.h"
#include "TourFixture.h"
#include "base/BarLogic.h"
#include "base/NewsStand.h"
#include "base/screens/Bar.h"
#include "base/screens/Gazeta.h"
#include "catch/CatchCommon.h"
#include "catch/FishBuyer.h"
#include "catch/Keepnet.h"
#include "fishing/screens/Scene.h"
#include "online/Duels.h"
#include "online/MdTCP.h"
#include "online/OnlineTour.h"
#include "online/screens/TurResultFrame.h"
#include "platform/UiPort.h"
#include "platform/screens/GameMessageBox.h"
#include "platform/screens/Look.h"
#include "profiles/screens/DialBox.h"
#include "records/HookedFish.h"
#include "state/AiState.h"
#include "state/BaseLifeState.h"
#include "state/CatchState.h"
#include "state/FishState.h"
#include "state/KeepnetState.h"
#include "state/OnlineTourState.h"
#include "state/PlayerState.h"
#include "state/SceneModelState.h"
#include "support/TestSupport.h"
#include "tackle/Shop.h"
#include "tackle/screens/Shop.h"
#include "travel/Cars.h"
#include "travel/Licences.h"
#include "travel/RealEstate.h"
#include "travel/Trip.h"
#include "world/Newspaper.h"
#include "world/Tournament.h"

namespace {

using namespace Qt::StringLiterals;

// Where a number ends and its unit begins, for every unit the game writes after a number.
struct Join {
    qsizetype numberEnd, unitStart;
};

QList<Join> numbersWithUnits(const QString& text) {
    static const QRegularExpression unit(
        u"\\d([ \\x{00a0}])(кг|гр|г|м|шт\\.|ч\\.|дн\\.|у\\.е\\.|y\\.e\\.?|\\$)(?!\\w)"_s,
        QRegularExpression::UseUnicodePropertiesOption);
    QList<Join> joins;
    for (auto it = unit.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        joins.push_back({m.capturedStart(1), m.capturedEnd(1)});
    }
    return joins;
}

// The widths (pixels) at which `text`, word-wrapped in `font`, ends a line between a number
// and its unit, each with the line it ends.
QStringList partings(const QString& text, const QFont& font) {
    const int natural = QFontMetrics(font).horizontalAdvance(text) + 2;
    const QList<Join> joins = numbersWithUnits(text);
    QStringList found;
    for (int width = 10; width <= natural; ++width) {
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            const qsizetype end = line.textStart() + line.textLength();
            if (end >= text.size()) continue;
            for (const Join& j : joins)
                if (end >= j.numberEnd && end <= j.unitStart)
                    found << QString::number(width) + u": "_s + text.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return found;
}

// A place where the game draws a text that a line may break, and the texts its rule builds there.
struct Place {
    const char* what;
    std::function<QFont()> font;
    std::function<QStringList()> texts;
};

// A word-wrapped label of a window, and the texts its rule builds for it once the screen tour
// has opened the window (the label is found by the text it shows, with the pointer on each
// hot spot in turn where a hint shows it).
struct WindowLabel {
    const char* what;
    const char* screen;
    std::function<QStringList()> texts;
};

QLabel* labelShowing(QWidget* window, const QString& text) {
    const auto find = [&]() -> QLabel* {
        for (QLabel* l : window->findChildren<QLabel*>())
            if (l->text() == text && l->wordWrap()) return l;
        return nullptr;
    };
    QLabel* found = find();
    for (sw::HotSpot* spot : window->findChildren<sw::HotSpot*>()) {
        if (found) break;
        emit spot->hovered();
        found = find();
    }
    return found;
}

// Every text must hold a number with its unit that no narrow width parts; and the widths tried
// are narrow enough: a plain blank in its place would be parted there.
void expectNoParting(const QString& text, const QFont& font) {
    SCOPED_TRACE(text.toStdString());
    ASSERT_FALSE(numbersWithUnits(text).isEmpty()) << "no number with its unit";
    const QStringList parted = partings(text, font);
    EXPECT_TRUE(parted.isEmpty()) << "parted at " << parted.mid(0, 3).join(u'\n').toStdString();
    EXPECT_FALSE(partings(QString(text).replace(QChar(0x00a0), u' '), font).isEmpty());
}

class NumberUnitTest : public sw::test::TourTest {
protected:
    // The keepnet holds `count` fish of a species of the world, `grams` each.
    static void keepnetOf(const QString& sysName, int count, std::int32_t grams) {
        auto& keepnet = sw::keepnetState();
        keepnet.UlovFish.resize(1);
        keepnet.UlovCount = 0;
        const auto& fish = sw::fishState();
        for (const ClassFish& s : fish.FishSpecies) {
            if (s.SysName != sysName) continue;
            for (int n = 0; n < count; ++n) {
                HookedFish f;
                f.SpeciesSysName = s.SysName;
                f.SpeciesName = s.FishName;
                f.Name = GameFunc::UlovCaption(s.FishName, grams);
                f.Weight = grams;
                f.Cena = s.FishCena;
                f.Stavka = s.FishStavka;
                f.ProcOcenka = s.FishProcOcenka;
                GameFunc::AppendUlovFish(f);
            }
        }
        ASSERT_EQ(keepnet.UlovCount, count) << sysName.toStdString();
    }

    std::vector<Place> places() {
        const auto dialog = [] { return DialBox::instance().Label3->font(); };
        const auto shown = [this](const std::function<void()>& rule) {
            ui->dialogs.clear();
            ui->boxes.clear();
            rule();
            QStringList texts;
            for (const auto& d : ui->dialogs) texts << d.text;
            for (const auto& b : ui->boxes) texts << b.text;
            return texts;
        };
        return {
            {"a bar story", [] { return Bar::instance().List2->font(); },
             [] {
                 auto& player = sw::playerState();
                 player.IsOnline = false;
                 BarLogic::Enter();
                 QStringList stories;
                 for (int n = 0; n < 12; ++n) {
                     EXPECT_EQ(BarLogic::DrinksForEveryone(), BarLogic::Drinks::Story);
                     stories << sw::baseLifeState().BarConversation.last();
                 }
                 BarLogic::Leave();
                 return stories;
             }},
            // The catch console paints its lines in Arial 8 (ScenePicture, Scene).
            {"a catch-console line", [] { return sw::arialFont(8); },
             [] {
                 const QString species = sw::fishState().FishSpecies.back().FishName;
                 QStringList lines;
                 for (const char* grams : {"999", "12345", "1000000"}) {
                     MdTCP::HandleMessage(u"sosedulov@Лёха Спиннингист@"_s + species + u'@' +
                                          QLatin1String(grams));
                     lines << sw::sceneModel().Cons[1];
                 }
                 return lines;
             }},
            {"a notice-board offer", dialog,
             [this, shown] {
                 QStringList offers;
                 for (const auto& [offer, sysName] :
                      {std::pair{NewsStand::Offer::Amur, "amur"}, std::pair{NewsStand::Offer::Okun, "okun"},
                       std::pair{NewsStand::Offer::Rak, "rak"}}) {
                     keepnetOf(QLatin1String(sysName), 3, 700);
                     offers << shown([offer] { NewsStand::TakeOffer(offer); });
                 }
                 return offers;
             }},
            {"the fish buyer's payment for the whole keepnet", dialog,
             [this, shown] {
                 keepnetOf(u"amur"_s, 4, 9000);
                 auto& box = sw::catchState().SellAllBox;
                 box.action = u"sellFish"_s;
                 return shown([] { ConfirmBoxLogic::Yes(); });
             }},
            {"a duel's outcome", dialog,
             [] {
                 return QStringList{Duels::OutcomeText(u"Лёха Спиннингист"_s, 4, 999),
                                    Duels::OutcomeText(u"Лёха Спиннингист"_s, 12, 17325)};
             }},
            {"the tournament's question about the keepnet",
             [] {
                 return sw::GameMessageBox(QString(), QString(), sw::MsgButtons::YesNo).messageLabel->font();
             },
             [this, shown] {
                 keepnetOf(u"amur"_s, 12, 700);
                 ui->answers = {sw::MsgAnswer::No};
                 return shown([] { Tournament::Start(); });
             }},
            {"a licence bought", dialog, [shown] { return shown([] { Licence::Buy(1); }); }},
            // The shop's price and description lines, for every line of every category.
            {"the shop's details", [] { return Shop::instance().Info1->font(); },
             [] {
                 QStringList details;
                 for (const char* category : {"speen", "leska", "hook", "bles", "prof", "akses"})
                     for (const ShopLogic::ShopRow& row : ShopLogic::Listing(QLatin1String(category))) {
                         const ShopLogic::Details d = ShopLogic::DetailsOf(row);
                         for (const QString& t : {d.info1, d.info3})
                             if (!numbersWithUnits(t).isEmpty()) details << t;
                     }
                 return details;
             }},
            {"a newspaper report", [] { return Gazeta::instance().REzult[1]->font(); },
             [] {
                 EXPECT_TRUE(GameFunc::ComposeNewspaper());
                 QStringList reports;
                 for (const QString& r : sw::aiState().Newspaper.Reports)
                     if (!r.isEmpty()) reports << r;
                 return reports;
             }},
            {"an online tournament's results",
             [] {
                 Scene::instance();
                 return TurResultFrame::existing()->lstCom1->font();
             },
             [] {
                 auto& onlineTour = sw::onlineTourState();
                 onlineTour.OnlineResultDue = true;
                 OnlineTour::ResultReceived(
                     {u"turresult"_s,
                      {u"Лёха Спиннингист$12$17325$1#Пётр$3$999$2#17325$12$999$3#$Общий вес$1$250"_s}});
                 const auto& v = onlineTour.OnlineResults;
                 const QStringList lines = QStringList(v.Team1) << v.Team2 << v.Weight1 << v.Weight2;
                 OnlineTour::HideResults();  // the results frame stays off the later suites' windows
                 return lines;
             }},
        };
    }

    sw::test::ScopedRecordingUi ui;
};

TEST_F(NumberUnitTest, AWrappedLineNeverPartsANumberFromItsUnit) {
    for (const Place& place : places()) {
        SCOPED_TRACE(place.what);
        const QFont font = place.font();
        const QStringList texts = place.texts();
        ASSERT_FALSE(texts.isEmpty());
        for (const QString& text : texts) expectNoParting(text, font);
    }
}

TEST_F(NumberUnitTest, AWrappedLabelOfAWindowNeverPartsANumberFromItsUnit) {
    const WindowLabel labels[] = {
        // Its price line is one line, never wrapped.
        {"the licence office", "BuyLicense",
         [] {
             return QStringList{Licence::Describe(1).duration, Licence::Describe(2).duration,
                                Licence::Describe(3).duration};
         }},
        {"the player's licences", "MyLicezsii",
         [] {
             return QStringList{Licence::HeldLine(1), Licence::HeldLine(2), Licence::HeldLine(3)};
         }},
        {"the car dealer", "BuyCar",
         [] {
             return QStringList{Cars::Hint(1), Cars::Hint(2), Cars::Hint(3)};
         }},
        {"the week's tour", "Tur", [] { return QStringList{Tour::Describe().price}; }},
        {"the estate agent", "Nedvizhimost", [] { return QStringList{RealEstate::OfferLine()}; }},
        {"the player's houses", "MyNedvizh", [] { return QStringList{RealEstate::PriceLine(1)}; }},
        {"the journey", "MoveToBase", [] { return QStringList{Trip::JourneyText()}; }},
        {"the transport's fare", "TripSelect",
         [] {
             return QStringList{Trip::FareHint(u"train"_s), Trip::FareHint(u"plane"_s)};
         }},
    };
    for (const WindowLabel& label : labels) {
        SCOPED_TRACE(label.what);
        QMap<QString, bool> shown;  // each text of the rule, and whether a label showed it
        for (const sw::tour::Stop& stop : sw::tour::stops()) {
            if (stop.screen != QLatin1String(label.screen)) continue;
            QWidget* window = stop.open();
            for (const QString& text : label.texts()) {
                QLabel* l = labelShowing(window, text);
                if (l) expectNoParting(text, l->font());
                shown[text] = shown.value(text) || l;
            }
            sw::tour::hideAll();
        }
        ASSERT_FALSE(shown.isEmpty()) << "no stop of the tour opens " << label.screen;
        for (auto it = shown.cbegin(); it != shown.cend(); ++it)
            EXPECT_TRUE(it.value()) << "no wrapped label of " << label.screen << " shows "
                                    << it.key().toStdString();
    }
}

}  // namespace
