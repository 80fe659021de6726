/*
 * Builds one fixed, extreme game world and the list of screens to open in it, for a tour that
 * shows each window in its widest state. setUpWorld must run first. It fixes the random source and
 * the clock, holds the game's timers, copies the shipped data to a scratch folder and loads it. It
 * then fills the shared game state with the longest names, largest sums and fullest lists the data
 * allows. stops() yields, in order, a display name, the screen's class name and an opener that
 * sets the state the screen needs and returns the window after settle() has let Qt lay it out. The
 * stops share that global state and are meant to run in list order: the later fishing stops build
 * on the rods the first one casts, and some stops put back what they change.
 */
#include "ScreenTour.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <QWidget>

#include <algorithm>

#include "base/BarLogic.h"
#include "base/MixerLogic.h"
#include "base/Provisions.h"
#include "base/screens/About.h"
#include "base/screens/Bar.h"
#include "base/screens/BarMenu.h"
#include "base/screens/BarTraders.h"
#include "base/screens/BaseInfo.h"
#include "base/screens/Baza.h"
#include "base/screens/Gastronom.h"
#include "base/screens/Gazeta.h"
#include "base/screens/MailBox.h"
#include "base/screens/MainMenu.h"
#include "base/screens/Mixer.h"
#include "base/screens/MoyaProviziya.h"
#include "base/screens/NotepadMy.h"
#include "base/screens/Obiav.h"
#include "catch/CatchCommon.h"
#include "catch/FishBuyer.h"
#include "catch/Progress.h"
#include "catch/RecordTable.h"
#include "catch/screens/FishOcenka.h"
#include "catch/screens/MyInfo.h"
#include "catch/screens/MyStatus.h"
#include "catch/screens/Otpravka.h"
#include "catch/screens/Statistica.h"
#include "catch/screens/TabRecord.h"
#include "catch/screens/TransOnOf.h"
#include "catch/screens/Ulov.h"
#include "catch/screens/frmSellAllFish.h"
#include "data/GameFunc.h"
#include "fishing/BaitPicker.h"
#include "fishing/BitePlay.h"
#include "fishing/ClassSpin.h"
#include "fishing/SceneInput.h"
#include "fishing/SceneModel.h"
#include "fishing/screens/Scene.h"
#include "online/Duels.h"
#include "online/MdTCP.h"
#include "online/OnlineClient.h"
#include "online/OnlineTour.h"
#include "online/Protocol.h"
#include "online/Transfers.h"
#include "online/screens/FrmTCP.h"
#include "online/screens/OnlineTurnir.h"
#include "online/screens/TurResultFrame.h"
#include "platform/GameEvents.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/TextCodec.h"
#include "platform/screens/GameMessageBox.h"
#include "platform/screens/Look.h"
#include "platform/screens/TimerForwarder.h"
#include "profiles/Profiles.h"
#include "profiles/screens/DialBox.h"
#include "profiles/screens/PlayersList.h"
#include "records/ClassFish.h"
#include "records/ClassProfit.h"
#include "startup/Loader.h"
#include "startup/screens/StartForm.h"
#include "state/GameState.h"
#include "state/InventoryState.h"
#include "tackle/Inventory.h"
#include "tackle/OwnedTackle.h"
#include "tackle/Shop.h"
#include "tackle/screens/Inv_Others.h"
#include "tackle/screens/Inventar.h"
#include "tackle/screens/Prodazha.h"
#include "tackle/screens/SetDev.h"
#include "tackle/screens/Shop.h"
#include "travel/BaseMap.h"
#include "travel/Licences.h"
#include "travel/Region.h"
#include "travel/Trip.h"
#include "travel/screens/MapLarge.h"
#include "travel/screens/PropertyScreens.h"
#include "travel/screens/RegionForm.h"
#include "travel/screens/TripScreens.h"
#include "world/LocationView.h"
#include "world/Tournament.h"
#include "world/screens/Instru.h"
#include "world/screens/TurnResultat.h"

namespace sw::tour {

namespace {

// Returns the first longest name by character count: a later item wins only with a strictly longer
// name. An empty list gives an empty string. `name` runs twice for each item that wins.
template <class T, class F>
QString longest(const T& list, F name) {
    QString best;
    for (const auto& item : list)
        if (name(item).size() > best.size()) best = name(item);
    return best;
}

// This is the species name with the most characters, not the heaviest or dearest fish.
QString longestSpecies() {
    return longest(fishState().FishSpecies, [](const ClassFish& f) { return f.FishName; });
}

// The longest name a catch line can carry after «поймал».
QString longestCaughtName() {
    // Each name is measured after CaughtFishName has reshaped it, so the winner may be another
    // species than longestSpecies gives.
    return longest(fishState().FishSpecies,
                   [](const ClassFish& f) { return GameFunc::CaughtFishName(f.FishName); });
}

// The licence whose description takes the most room.
int longestLicence() {
    // Compares the descriptions of licences 1 to 3 by length. Because it starts from 1 and
    // compares strictly, a tie keeps the lower number.
    int best = 1;
    for (int k = 2; k <= 3; ++k)
        if (Licence::Description(k).size() > Licence::Description(best).size()) best = k;
    return best;
}

// Scans every map of every region, slot 0 included. It returns an empty string when no map has a
// name.
QString longestBase() {
    QString best;
    for (const RegionEntry& r : worldState().Regions)
        for (const RegionMap& m : r.Maps)
            if (m.Name.size() > best.size()) best = m.Name;
    return best;
}

// Makes the base of the region shown (TripRegionIndex) with the largest `measure` the trip's
// destination.
template <class F>
void chooseDestination(F measure) {
    // Only maps 1 up to MapCount are weighed, and never past the end of Maps. best stays 0 until
    // the first map is seen, so a region without maps leaves TripMapIndex at 0, and ties keep the
    // earlier map. TripRegionIndex must already index Regions, as GameFunc::ShowRegion leaves it
    // in the stops that call this.
    auto& world = sw::worldState();
    auto& region = sw::regionState();
    const RegionEntry& r = world.Regions[static_cast<std::size_t>(region.TripRegionIndex)];
    std::int32_t best = 0;
    for (std::int32_t j = 1; j <= r.MapCount && j < static_cast<std::int32_t>(r.Maps.size()); ++j)
        if (best == 0 || measure(r.Maps[static_cast<std::size_t>(j)]) > measure(r.Maps[static_cast<std::size_t>(best)]))
            best = j;
    region.TripMapIndex = best;
}

// The data of a program folder, without the program itself.
void copyFolder(const QString& from, const QString& to) {
    // Every file under the source, hidden ones included, is copied to the same relative path;
    // files flagged executable are left out. QFile::copy does not overwrite, so a target that
    // already exists in the scratch folder keeps its old content.
    const QDir source(QFileInfo(from).absoluteFilePath());
    QDirIterator it(source.path(), QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileInfo().isExecutable()) continue;
        const QString target = to + u'/' + source.relativeFilePath(path);
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(path, target);
    }
    // A second walk creates the directories that hold no files, so the copy has the whole tree.
    QDirIterator dirs(source.path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (dirs.hasNext()) QDir().mkpath(to + u'/' + source.relativeFilePath(dirs.next()));
}

// A keepnet entry as the catch registration leaves it.
void keep(const ClassFish& species, std::int32_t grams) {
    // Sets fixed Cena, Stavka and ProcOcenka of 999, 100 and 300, and the longest base name as
    // both location and base, so the keepnet's lists show their widest text. UlovCount rises by
    // one with each entry pushed.
    auto& g = keepnetState();
    HookedFish f;
    f.Name = GameFunc::UlovCaption(species.FishName, grams);
    f.SpeciesName = species.FishName;
    f.SpeciesSysName = species.SysName;
    f.Weight = grams;
    f.Fresh = true;
    f.Cena = 999;
    f.Stavka = 100;
    f.ProcOcenka = 300;
    f.Location = longestBase();
    f.Base = longestBase();
    g.UlovFish.push_back(f);
    ++g.UlovCount;
}

// Writes three lines for each named species, colon-separated, ended with CR LF and encoded in
// cp1251. The counter i runs across all species, so the number field falls 99999, 99962, 99925 and
// so on. The next two fields are the longest ProfitImya in the catalogue and 12.
void writeCatchLog() {
    const auto& fish = sw::fishState();
    const auto& catalog = sw::catalogState();
    QByteArray log;
    const QString base = longestBase();
    int i = 0;
    for (const ClassFish& f : fish.FishSpecies) {
        if (f.FishName.isEmpty()) continue;
        for (int k = 0; k < 3; ++k, ++i)
            log += cp1251::encode(
                QStringLiteral("%1:%2:28.12.2026:%3:%4:%5\r\n")
                    .arg(f.FishName, base)
                    .arg(99999 - i * 37)
                    .arg(longest(catalog.ProfitCatalog, [](const ClassProfit& p) { return p.ProfitImya; }))
                    .arg(12));
    }
    // The log goes into the player's folder under Users, which setUpWorld creates before calling
    // this. WriteOnly replaces any earlier log.
    QFile file(programFolder() + QStringLiteral("/Users/") + longPlayerName() + QStringLiteral("/fishlog.txt"));
    file.open(QIODevice::WriteOnly);
    file.write(log);
}

// Buys every row the shop lists in six categories: lures through BuyLure with "m", everything else
// through Buy. setUpWorld raises the money before this runs.
void buyEverything() {
    for (const char* category : {"speen", "leska", "hook", "akses", "bles", "prof"})
        for (const ShopLogic::ShopRow& row : ShopLogic::Listing(QString::fromLatin1(category))) {
            if (row.kind == ShopLogic::ItemKind::Lure)
                ShopLogic::BuyLure(row, QStringLiteral("m"));
            else
                ShopLogic::Buy(row);
        }
}

// A row out of range leaves the list untouched; this includes the -1 that longestRow gives for an
// empty list.
void selectRow(QListWidget* list, int row) {
    if (row < 0 || row >= list->count()) return;
    list->setCurrentRow(row);
    list->item(row)->setSelected(true);
}

// Returns the index of the first row with the most characters, or -1 when the list is empty. size
// starts at -1, so even a first row with empty text is taken.
int longestRow(const QListWidget* list) {
    int best = -1;
    qsizetype size = -1;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().size() > size) {
            size = list->item(i)->text().size();
            best = i;
        }
    return best;
}

// Lets Qt handle pending layout and paint events before the window is handed back, so each opener
// can end with `return shown(w)`.
template <class W>
QWidget* shown(W& w) {
    settle();
    return &w;
}


// A rod with line, hook, reel and ten units of bait, as the shop and the backpack leave it.
int ownRod(const QString& name, const QString& rig, const QString& bait, const QString& type) {
    auto& g = tackleState();
    const int n = g.SpinCount + 1;
    ClassSpin rod;
    rod.SpName = name;
    rod.SpSN = 91000 + n;
    rod.SpWeight = 5000;
    rod.SpLeska = 92000 + n;
    rod.SpHook = 93000 + n;
    rod.SpKatushka = 94000 + n;
    rod.SpProfit = 95000 + n;
    rod.SpProvodkaSpeed = 2;
    rod.Gruzilo = rig;
    rod.SpPoplEnabled = rig == QLatin1String("poplavok");
    rod.SpPoplWeight = 80;
    OwnedTackle::AppendLine(OwnedLine{3, 10, 100, rod.SpLeska});
    OwnedTackle::AppendHook(OwnedHook{QStringLiteral("hook10"), 5, 100, 10, rod.SpHook});
    OwnedTackle::AppendReel(OwnedReel{QStringLiteral("neva1000"), 25, 100, 0, 0, rod.SpKatushka, 1, 1000});
    ClassProfit scratch;
    scratch.AddProfit(bait, QStringLiteral("cherv"), 10, 5, 100, type, rod.SpProfit, QStringLiteral("m"),
                      QStringLiteral("bio"));
    OwnedTackle::Append(g.Spins, g.SpinCount, rod);
    // GetIndexed runs on the rod as stored at index n, not on the local copy.
    g.Spins[static_cast<std::size_t>(n)].GetIndexed();
    return n;
}

// Rod `idx` in the water in slot `slot`, as the backpack's command leaves it.
void putInSlot(int idx, int slot, int left) {
    // Puts the rod's index in the slot picture's Tag and shows it at `left` on the normal rod
    // line. It marks the rod in the water and counts it, and only then calls RebindSceneRods, so
    // the rebinding sees the finished slot.
    auto& sceneModel = sw::sceneModel();
    auto& tackle = sw::tackleState();
    auto& pic = sceneModel.SpeenPic[static_cast<std::size_t>(slot)];
    pic.Tag = idx;
    pic.Visible = true;
    pic.Left = left;
    pic.Top = SceneModel::RodNormalTop;
    tackle.Spins[static_cast<std::size_t>(idx)].SpInWater = true;
    ++tackle.SpinsInWater;
    GameFunc::RebindSceneRods();
}

// The fishing screen after `n` frames of the scene.
QWidget* afterFrames(int n) {
    // Each frame runs one FpsTick and then repaints the scene. With n = 0 the scene is only shown
    // and settled.
    Scene& scene = Scene::instance();
    for (int i = 0; i < n; ++i) {
        SceneLogic::FpsTick();
        scene.refresh();
    }
    scene.show();
    return shown(scene);
}

// The rods the fishing stops play with: a float rod in slot 1, a lure rod in slot 2.
struct PlayRods {
    // Filled by the "two rods" stop and read by every fishing stop after it. Those stops work only
    // in the order stops() lists them; the one static copy lives for the whole process.
    int floatRod = 0;
    int lureRod = 0;
};
PlayRods& playRods() {
    static PlayRods rods;
    return rods;
}
}  // namespace

// Serves as the profile name, the player's folder under Users and the angler in catch and chat
// lines, so each of these shows the same long text.
QString longPlayerName() { return QStringLiteral("Константин_Рыболовов"); }

namespace {
// The longest name the game takes for a profile or an online player, in its widest letter and
// without a blank to break at: what every list that shows names must show whole.
QString longestName() {
    // The assertion keeps the profile limit and the online limit equal, so one string stands for
    // both. A change to either limit fails the build until they agree again.
    static_assert(Profiles::kMaxProfileNameLength == proto::kMaxNameLength);
    return QString(proto::kMaxNameLength, u'Щ');
}
// A chat line as long as the line takes it, without a blank.
QString longestChatLine() { return longestName() + QStringLiteral(": ") + QString(80, u'ш'); }
}  // namespace

namespace {
// The game's ticks fall in held time; the wait only lets Qt lay out and paint, and a window's
// own animation (the region's sliding description, 50 ms a step) move. The wait ends on a sleep,
// so on a loaded machine a step due meanwhile would not have run when the pass ends, and a window
// still sliding would look still; the last look at the queue runs it.
void pass(int ms) {
    // Held game time moves first by `ms`, then real time passes for Qt. A last processEvents then
    // runs anything that fell due during the sleep.
    TimerForwarder::advanceHeld(ms);
    QTest::qWait(ms);
    QApplication::processEvents();
}
}  // namespace

// Three rounds of events and a 10 ms pass, about 30 ms of held and real time in all. Windows that
// animate use settleUntilStill instead.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        pass(10);
    }
}

// Snapshots the place and size of every descendant in window coordinates and steps 60 ms at a time
// until two snapshots in a row match. After 60 steps, about 3.6 s of held time, it returns anyway,
// and the window may still be moving.
void settleUntilStill(QWidget* window) {
    auto places = [window] {
        QList<QRect> all;
        for (const QWidget* w : window->findChildren<QWidget*>())
            all << QRect(w->mapTo(window, QPoint(0, 0)), w->size());
        return all;
    };
    settle();
    QList<QRect> before = places();
    for (int i = 0; i < 60; ++i) {
        pass(60);
        const QList<QRect> now = places();
        if (now == before) return;
        before = now;
    }
}

// Hides, not closes, every shown top-level window, then settles, so the next stop starts with no
// window in view.
void hideAll() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->hide();
    settle();
}

// Order matters here. The shipped data is copied before setProgramFolder points the game at the
// scratch copy, state is reset before resources load, and the player's folder exists before
// BeginProfile and writeCatchLog use it.
void setUpWorld(const QString& shippedFolder, const QString& scratch) {
    // One sky, one hour and one roll of the dice for every tour, so that two sheets of the same
    // code are the same picture and a change of layout shows as a difference.
    setRandomSource(std::make_unique<SeededRandom>(2026));
    setClock(std::make_unique<FixedClock>(QDateTime(QDate(2026, 6, 14), QTime(6, 30))));
    // Held timers stop firing on their own; pass() moves them in fixed steps, so animations
    // advance the same way on every run.
    TimerForwarder::hold(true);
    applyGameLook();
    copyFolder(shippedFolder, scratch);
    setProgramFolder(scratch);
    resetGameState();
    LoadResurse::LoadAllResources({});
    auto& player = sw::playerState();
    auto& keepnetState = sw::keepnetState();
    auto& tournament = sw::tournamentState();
    auto& travel = sw::travelState();
    auto& tackle = sw::tackleState();
    auto& world = sw::worldState();
    auto& fish = sw::fishState();
    QDir(scratch).mkpath(QStringLiteral("Users/") + longPlayerName());
    Profiles::BeginProfile(longPlayerName());
    // The money is set before buyEverything, so the purchases draw on it.
    sw::setMoney(9999999);
    player.Level = 23;
    player.Experience = 1234567;
    keepnetState.TotalFishCaught = 99999;
    tournament.TournamentWins = 99;
    // This value is derived from Experience, so it is set after it.
    player.ExperienceCheck = GameFunc::ExperienceCheckText(player.Experience);
    tournament.TournamentHistory =
        QStringLiteral("1 место (%1); 3 место (%1); 2 место (%1); 5 место (%1)").arg(longestBase());
    travel.ClubKey = QStringLiteral("sport fishing");
    travel.ClubShopDiscount = 15;
    travel.ClubTripDiscount = 15;
    tackle.HasSmokehouse = true;
    tackle.HasLandingNet = true;
    // A car, every licence for a long time and a house at every base.
    travel.CarClass = QStringLiteral("super");
    // Four entries: the first is 0, and licences 1 to 3 each get 99999 hours.
    travel.LicenceHours = {0, 99999, 99999, 99999};
    // One house for each map from slot 1 on, so every base has one; HouseCount rises with each
    // push.
    for (const RegionEntry& r : world.Regions)
        for (std::size_t j = 1; j < r.Maps.size(); ++j) {
            travel.Houses.push_back({r.Maps[j].MapFolder, 9999999, r.Maps[j].Name});
            ++travel.HouseCount;
        }
    writeCatchLog();
    buyEverything();
    // The longest-named species is kept twice: once at 12345 g like every named species, then
    // again at 99999 g. The keepnet therefore holds one entry more than there are named species.
    const ClassFish* big = nullptr;
    for (const ClassFish& f : fish.FishSpecies)
        if (!f.FishName.isEmpty() && (!big || f.FishName.size() > big->FishName.size())) big = &f;
    for (const ClassFish& f : fish.FishSpecies)
        if (!f.FishName.isEmpty()) keep(f, 12345);
    if (big) keep(*big, 99999);
    // The profile is entered only after the state is filled, so what entering reads already holds
    // the extreme values.
    MainMenu::EnterProfile();
    // The windows an earlier set-up made in this process keep what they showed until they hear
    // of a change: the online results frame on the fishing screen stays unfolded with the last
    // tour's results over every later fishing stop unless it hears that there are none now.
    emit sw::events().onlineTourChanged();
    // No window stays shown, so each stop opens its screen on its own.
    hideAll();
}

// Each stop is a display name (UTF-8), the screen's class name (Latin-1) and an opener that
// returns the window. The list order is the run order that the shared state depends on.
std::vector<Stop> stops() {
    std::vector<Stop> s;
    // The shop and backpack loops below push their stops directly, because their openers capture
    // the loop's category or tab.
    auto add = [&s](const char* name, const char* screen, std::function<QWidget*()> open) {
        s.push_back({QString::fromUtf8(name), QString::fromLatin1(screen), std::move(open)});
    };
    add("Заставка", "StartForm", [] {
        StartForm& f = StartForm::instance();
        sw::centreOnScreen(&f);
        f.show();
        return shown(f);
    });
    add("Профили", "PlayersList", [] {
        // A folder under Users with the longest name makes ScanPlayers list that profile beside
        // the player's own; row 0 is then selected.
        QDir(programFolder()).mkpath(QStringLiteral("Users/") + longestName());
        PlayersList& w = PlayersList::instance();
        w.ScanPlayers();
        w.show();
        selectRow(w.List1, 0);
        return shown(w);
    });
    add("Новый профиль", "DialBox", [] {
        DialBox& w = DialBox::instance();
        w.showDialog(Text(11), Text(13), true);
        return shown(w);
    });
    add("Сообщение: да или нет", "GameMessageBox", [] {
        // Each box is made anew and deletes itself once it is closed.
        auto* box = new GameMessageBox(QStringLiteral("Really?\n\n") + longestName(), Text(1), MsgButtons::YesNo);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
        return shown(*box);
    });
    add("Сообщение: отказ", "GameMessageBox", [] {
        auto* box = new GameMessageBox(Text(12), Text(7), MsgButtons::Ok);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
        return shown(*box);
    });
    // The game's box telling of another player by the longest name a player has.
    add("Сообщение: итоги дуэли", "DialBox", [] {
        // The duel box is fed the longest name and large sums, so its text runs to its widest.
        DialBox::instance().showDialog(QStringLiteral("Результаты дуэли"),
                                       Duels::OutcomeText(longestName(), 9999, 99999999), false);
        return shown(DialBox::instance());
    });
    add("Главное меню", "MainMenu", [] {
        MainMenu& w = MainMenu::instance();
        sw::showCentred(&w);
        return shown(w);
    });
    add("Об игре", "About", [] {
        About::instance().showCentred();
        return shown(About::instance());
    });
    add("База", "Baza", [] {
        Baza& w = Baza::instance();
        w.showCentred();
        w.FormActivate();
        w.ShowZone(1);
        return shown(w);
    });
    add("Рыбалка", "Scene", [] {
        auto& player = sw::playerState();
        auto& map = sw::mapState();
        auto& sceneModel = sw::sceneModel();
        // The offline water: the tour runs again in one world, and its last stop leaves an
        // online tournament's results unfolded over the fishing screen.
        OnlineTour::HideResults();
        // The "home" map and its location 1 are entered the same way in each fishing stop that
        // starts fresh on the water.
        player.MapFolder = QStringLiteral("home");
        map.CurrentMap.LoadMap(player.MapFolder);
        BaseMap::EnterLocation(1);
        // The catch console full of the longest lines the anglers' catches write.
        for (std::size_t n = 1; n <= 3; ++n)
            sceneModel.Cons[n] = longPlayerName() + u' ' + Text(166) + u' ' + longestCaughtName() + u' ' +
                        GameFunc::FormatWeight(149999);
        Scene& w = Scene::instance();
        w.refresh();
        w.show();
        return shown(w);
    });
    add("Карта базы", "MapLarge", [] {
        MapLarge& w = MapLarge::instance();
        w.refresh();
        sw::showCentred(&w);
        return shown(w);
    });
    add("Регион", "RegionForm", [] {
        // Each region stop opens "rostov"; the trip stops then change only the destination chosen
        // inside it.
        GameFunc::ShowRegion(QStringLiteral("rostov"));
        RegionForm& w = RegionForm::instance();
        w.showCentred();
        return shown(w);
    });
    // The voucher panel for the dearest base of the region.
    add("Путёвка", "RegionForm", [] {
        GameFunc::ShowRegion(QStringLiteral("rostov"));
        // Price picks the dearest base; the transport stop below picks by Distance instead.
        chooseDestination([](const RegionMap& m) { return m.Price; });
        RegionForm& w = RegionForm::instance();
        w.showCentred();
        // The panel's flag is set before SyncVoucherPanel, which shows the panel from it.
        regionState().VoucherPanelVisible = true;
        w.SyncVoucherPanel();
        return shown(w);
    });
    add("Выбор транспорта", "TripSelect", [] {
        GameFunc::ShowRegion(QStringLiteral("rostov"));
        chooseDestination([](const RegionMap& m) { return m.Distance; });
        TripSelect& w = TripSelect::instance();
        w.Open();
        // Emitting hovered brings up the text the label shows under the pointer, without moving a
        // mouse.
        emit w.Label_sam->hovered();
        return shown(w);
    });
    add("В пути", "MoveToBase", [] {
        auto& clock = sw::clockState();
        auto& travel = sw::travelState();
        // Sets 320 travel hours and puts the marker at its starting point.
        clock.TravelHours = 320;
        travel.MarkerLeft = Trip::kMarkerStartLeft;
        travel.MarkerTop = Trip::kMarkerStartTop;
        MoveToBase& w = MoveToBase::instance();
        w.ShowJourney();
        return shown(w);
    });
    add("ГИБДД", "Gibdd", [] {
        auto& n = travelState().GibddView;
        n.Message = Text(391) + QStringLiteral(": 500 y.e. ") + Text(392);
        n.Fine = QStringLiteral("500 y.e.");
        Gibdd::instance().ShowNotice();
        return shown(Gibdd::instance());
    });
    add("Срок поездки истёк", "Check", [] {
        Check::instance().Open();
        return shown(Check::instance());
    });
    // The inspector in his worst mood with every fine and more than the player has.
    add("Рыбинспектор", "RybInspector", [] {
        auto& n = travelState().InspectorView;
        n.Picture = QStringLiteral("\\images\\interface\\inspector2.jpg");
        n.Lines[1] = Text(315) + QStringLiteral(": 999999 y.e.");
        n.Lines[2] = Text(318) + QStringLiteral(": 2000 y.e.");
        n.Lines[3] = Text(313) + QStringLiteral(" 5000 y.e.");
        n.Lines[4] = QStringLiteral("1006999 y.e.");
        n.Lines[5] = Text(411);
        RybInspector::instance().ShowNotice();
        return shown(RybInspector::instance());
    });
    // The shop once per category, on its longest line, with the longest purchase message.
    for (const char* category : {"speen", "leska", "hook", "bles", "prof", "akses"})
        s.push_back({QStringLiteral("Магазин: ") + QString::fromLatin1(category), QStringLiteral("Shop"), [category] {
                         Shop& w = Shop::instance();
                         w.Open();
                         w.ChooseCategory(QString::fromLatin1(category));
                         // Timer1 is stepped by hand while it stays active, at most 100 ticks, so
                         // whatever it drives has finished before the list is read. The cap keeps
                         // a timer that never stops from hanging the tour.
                         for (int i = 0; i < 100 && w.Timer1.isActive(); ++i) w.Timer1Tick();
                         selectRow(w.List1, longestRow(w.List1));
                         w.List1Click();
                         QString message;
                         // The longest of the three status texts goes into Label3, whatever the
                         // click above would have shown.
                         for (auto o : {ShopLogic::Outcome::Bought, ShopLogic::Outcome::TooLittleMoney,
                                        ShopLogic::Outcome::AlreadyOwned})
                             if (ShopLogic::StatusText(o).size() > message.size()) message = ShopLogic::StatusText(o);
                         w.Label3->setText(message);
                         return shown(w);
                     }});
    // The backpack once per tab, on its longest line.
    for (const char* tab : {"bles", "leska", "hook", "prof", "kat"})
        s.push_back({QStringLiteral("Рюкзак: ") + QString::fromLatin1(tab), QStringLiteral("Inventar"), [tab] {
                         // Deactivate comes before Open, and settle before the combo box is set;
                         // each backpack stop follows the same order.
                         InventoryLogic::Deactivate();
                         Inventar& w = Inventar::instance();
                         w.Open(false);
                         settle();
                         w.Combo1->setCurrentIndex(0);
                         w.Combo1Click(0);
                         w.OpenTab(QString::fromLatin1(tab));
                         selectRow(w.List1, longestRow(w.List1));
                         w.List1Click();
                         return shown(w);
                     }});
    // The side menu slid out over the right edge, beside the item's details and the hint.
    add("Рюкзак: разделы", "Inventar", [] {
        InventoryLogic::Deactivate();
        Inventar& w = Inventar::instance();
        w.Open(false);
        settle();
        w.Combo1->setCurrentIndex(0);
        w.Combo1Click(0);
        w.OpenTab(QStringLiteral("bles"));
        // Timer1 is run out both before and after MenuExtClick, so each movement has ended when
        // the window is returned.
        for (int i = 0; i < 100 && w.Timer1.isActive(); ++i) w.Timer1Tick();
        selectRow(w.List1, longestRow(w.List1));
        w.List1Click();
        w.MenuExtClick();
        for (int i = 0; i < 100 && w.Timer1.isActive(); ++i) w.Timer1Tick();
        return shown(w);
    });
    // Opened from the send panel to hand an item to the player of the longest name.
    add("Рюкзак: передача игроку", "Inventar", [] {
        auto& inventory = sw::inventoryState();
        // GiveMode and the recipient are set before Open(true), so the backpack opens with them
        // already in place.
        inventory.GiveMode = true;
        inventory.GiveRecipient = longestName();
        Inventar& w = Inventar::instance();
        w.Open(true);
        settle();
        w.Combo1->setCurrentIndex(0);
        w.Combo1Click(0);
        w.OpenTab(QStringLiteral("bles"));
        selectRow(w.List1, longestRow(w.List1));
        w.List1Click();
        return shown(w);
    });
    add("Прочее имущество", "Inv_Others", [] {
        Inv_Others::instance().Open();
        return shown(Inv_Others::instance());
    });
    add("Эхолот", "ecform", [] {
        ecform& w = ecform::instance();
        w.Open();
        selectRow(w.List1, longestRow(w.List1));
        w.List1Click();
        return shown(w);
    });
    add("Настройка снасти", "SetDev", [] {
        auto& g = tackleState();
        g.CurSpin = 1;
        // Rod 1 gets a float rig only if the player owns a rod; SetDev opens with CurSpin at 1
        // either way.
        if (g.SpinCount >= 1) {
            g.Spins[1].Gruzilo = QStringLiteral("poplavok");
            g.Spins[1].SpPoplWeight = 150;
        }
        SetDev::instance().Open();
        return shown(SetDev::instance());
    });
    add("Продажа снастей", "Prodazha", [] {
        Prodazha& w = Prodazha::instance();
        w.Open();
        w.ShowRods();
        selectRow(w.List1, longestRow(w.List1));
        w.List1Click();
        return shown(w);
    });
    add("Садок", "Ulov", [] {
        Ulov& w = Ulov::instance();
        w.ShowUlov(keepnetState().UlovCount);
        selectRow(w.List1, longestRow(w.List1));
        w.List1Click();
        return shown(w);
    });
    add("Газетный киоск", "BaseInfo", [] {
        BaseInfo::instance().Open();
        return shown(BaseInfo::instance());
    });
    add("Газета", "Gazeta", [] {
        // The longest lines a page can carry.
        auto& p = aiState().Newspaper;
        p.Weekday = QStringLiteral("Воскресенье");
        for (std::size_t n = 1; n <= 4; ++n)
            p.Reports[n] = QStringLiteral("Репортаж с базы Подкаменная Тунгуска. Лёха Спиннингист поймал ") +
                           longestCaughtName() +
                           QStringLiteral(" весом 17,325 кг. Секрет успеха: старая счастливая кепка");
        for (std::size_t i = 1; i <= 3; ++i) p.BaseStat[i] = QStringLiteral("База Подкаменная Тунгуска: 47 рыбаков");
        p.Hints[0] = QStringLiteral("Новичкам советуем - Подкаменная Тунгуска");
        p.Hints[1] = QStringLiteral("Опытным рыбакам советуем - Подкаменная Тунгуска");
        p.Tournament = QStringLiteral("В эту субботу на базе Подкаменная Тунгуска состоится рыболовный турнир. "
                                      "Турнир: Кубок Сибири. Регистрация в субботу с 5:00 до 8:00 у турнирной доски.");
        Gazeta::instance().Open();
        return shown(Gazeta::instance());
    });
    add("Доска объявлений", "Obiav", [] {
        Obiav::instance().Open();
        return shown(Obiav::instance());
    });
    add("Скупщик рыбы", "FishOcenka", [] {
        // A sale that fills the list; the keepnet and the money the later stops show stay as
        // they were.
        auto& keepnetState = sw::keepnetState();
        auto& player = sw::playerState();
        auto& fish = sw::fishState();
        // The keepnet and the money are copied here and put back after the buyer has read the
        // list, so later stops see them as setUpWorld left them.
        const auto keepnet = keepnetState.UlovFish;
        const auto count = keepnetState.UlovCount;
        const double money = player.Money;
        // Only slot 0 is kept and the count set to 0, so the list holds just the fish sold below.
        keepnetState.UlovFish.resize(1);
        keepnetState.UlovCount = 0;
        // At the species' own prices: the longest name and the dearest fish, each at its
        // greatest weight.
        const auto sell = [&](const ClassFish& f) {
            // Seven entries per species, each at FishMaxVes and with the species' own prices in
            // place of the fixed ones keep sets.
            for (int n = 0; n < 7; ++n) {
                keep(f, f.FishMaxVes);
                HookedFish& e = keepnetState.UlovFish.back();
                e.Cena = f.FishCena;
                e.Stavka = f.FishStavka;
                e.ProcOcenka = f.FishProcOcenka;
            }
        };
        const ClassFish* dearest = nullptr;
        for (const ClassFish& f : fish.FishSpecies) {
            if (f.FishName == longestSpecies()) sell(f);
            // The dearest species has the highest BuyerPrice at its greatest weight among those
            // with a positive FishStavka; a tie keeps the first one.
            if (f.FishStavka > 0 &&
                (!dearest || sw::BuyerPrice(f.FishMaxVes, f.FishStavka, f.FishCena) >
                                 sw::BuyerPrice(dearest->FishMaxVes, dearest->FishStavka, dearest->FishCena)))
                dearest = &f;
        }
        if (dearest) sell(*dearest);
        FishOcenka& w = FishOcenka::instance();
        w.Open();
        // Label2Click runs while the temporary keepnet is in place, and the restore follows it.
        w.Label2Click();
        keepnetState.UlovFish = keepnet;
        keepnetState.UlovCount = count;
        sw::setMoney(money);
        return shown(w);
    });
    add("Подтверждение", "frmSellAllFish", [] {
        auto& g = catchState();
        // The text and the action name are set before Open, which shows them.
        g.SellAllBox.textToShow = QStringLiteral("Вы уверены что хотите продать всю рыбу?");
        g.SellAllBox.action = QStringLiteral("sellFish");
        frmSellAllFish::instance().Open();
        return shown(frmSellAllFish::instance());
    });
    add("Отправка рекорда", "Otpravka", [] {
        Otpravka::instance().Open();
        return shown(Otpravka::instance());
    });
    add("Онлайн трансляция", "TransOnOf", [] {
        TransOnOf::instance().Open();
        return shown(TransOnOf::instance());
    });
    add("Сетевая игра", "FrmTCP", [] {
        FrmTCP& w = FrmTCP::instance();
        auto& g = sw::playerState();
        // The player is marked offline before OpenEntry, and the longest server name is then put
        // in the combo box.
        g.IsOnline = false;
        Online::OpenEntry();
        w.Combo1->setCurrentText(QStringLiteral("Kelvarro Reserved"));
        return shown(w);
    });
    add("Статистика сервера", "ServerStat", [] {
        auto& g = sw::onlineState();
        g.ServerStatTitle = QStringLiteral("Информация о сервере Kelvarro Reserved");
        // The empty string leaves a blank line between the counts and the version.
        g.ServerStatLines = {QStringLiteral("Рыбаков на сервере: 1284"), QStringLiteral("Рыбаков на базах: 977"),
                             QStringLiteral("Турниров сегодня: 12"), QString(),
                             QStringLiteral("Версия сервера: 1.5.8.1")};
        // The visible flag is set before refresh, which shows the panel from it.
        g.ServerStatVisible = true;
        ServerStat::instance().refresh();
        return shown(ServerStat::instance());
    });
    add("Пароль", "frmParol", [] {
        sw::onlineState().OnlinePassword = QStringLiteral("очень-длинный-пароль-рыбака");
        frmParol::instance().open();
        return shown(frmParol::instance());
    });
    add("Рекорды", "TabRecord", [] {
        // The longest species' record, at its greatest weight, held by a profile of the longest
        // name.
        auto& player = sw::playerState();
        // The profile name is swapped only for the record update, so the record is held by the
        // longest name while the player keeps his own.
        const QString profile = player.ProfileName;
        player.ProfileName = longestName();
        GameFunc::UpdateRecordTable(99999, longestSpecies());
        player.ProfileName = profile;
        TabRecord::instance().Open();
        return shown(TabRecord::instance());
    });
    add("Статистика", "Statistica", [] {
        Statistica& w = Statistica::instance();
        w.Open();
        // Row 3 is selected once the window is open.
        w.SelectRow(3);
        return shown(w);
    });
    add("Информация", "MyInfo", [] {
        MyInfo::instance().Open();
        return shown(MyInfo::instance());
    });
    // A player in no club: the club's frame says so. The next stop, and so the whole tour,
    // leaves the player in his club again (the shop lists the club's own reels).
    add("Статус: без клуба", "MyStatus", [] {
        // The club is cleared here and set back by the next stop, so these two stops must stay in
        // this order.
        travelState().ClubKey.clear();
        MyStatus::instance().Open();
        return shown(MyStatus::instance());
    });
    add("Статус", "MyStatus", [] {
        travelState().ClubKey = QStringLiteral("sport fishing");
        MyStatus::instance().Open();
        return shown(MyStatus::instance());
    });
    // Base life: the bar with a long story told and a trader chosen, its menu with the dearest
    // drink under the pointer, the shops and stocks on their longest lines.
    add("Бар", "Bar", [] {
        Bar& w = Bar::instance();
        w.Enter();
        auto& g = baseLifeState();
        // Three lines are added: a remark, a catch told at full length and a chat line as long as
        // a line takes.
        g.BarConversation << longPlayerName() + QStringLiteral(": ") + Text(458)
                          << longPlayerName() + QStringLiteral(": ") + Text(168) + u' ' + Text(166) + u' ' +
                                 longestCaughtName() + u' ' + Text(167) + QStringLiteral(" 12,345 ") +
                                 Text(32)
                          << longestChatLine();
        // The longest name an online player has, ignored, among the anglers present.
        aiState().BarPeople << u'*' + longestName();
        // Chooses the trader by the name it has in the bar.
        BarLogic::SelectPerson(QStringLiteral("Чиновник"));
        return shown(w);
    });
    add("Меню бара", "BarMenu", [] {
        BarMenu& w = BarMenu::instance();
        w.Open();
        // Hovering entry 7 of LMassalc brings up its pointer text.
        emit w.LMassalc[7]->hovered();
        return shown(w);
    });
    add("Бывалый", "BuyDynamite", [] {
        BuyDynamite::instance().Open();
        return shown(BuyDynamite::instance());
    });
    add("Петля", "BuyPutevka", [] {
        BuyPutevka::instance().Open();
        return shown(BuyPutevka::instance());
    });
    add("Морда", "BuyKatushka", [] {
        BuyKatushka::instance().Open();
        return shown(BuyKatushka::instance());
    });
    add("Чиновник", "BuyLicenseLeft", [] {
        BuyLicenseLeft::instance().Open();
        return shown(BuyLicenseLeft::instance());
    });
    add("Продукты", "Gastronom", [] {
        Gastronom& w = Gastronom::instance();
        w.Open();
        w.Label2Click();
        selectRow(w.List1, longestRow(w.List1));
        w.List1Click();
        return shown(w);
    });
    add("Мои припасы", "MoyaProviziya", [] {
        // Every row of both shelves is bought, then the money is raised again, so the stock list
        // is full.
        for (const QString& shelf : {GroceryLogic::kFood, GroceryLogic::kDrinks}) {
            const int rows = static_cast<int>(GroceryLogic::ChooseShelf(shelf).size());
            for (int r = 0; r < rows; ++r) GroceryLogic::Buy(r);
        }
        sw::setMoney(9999999);
        MoyaProviziya& w = MoyaProviziya::instance();
        w.Open();
        w.Label3Click();
        selectRow(w.List1, longestRow(w.List1));
        w.List1Click();
        return shown(w);
    });
    add("Прикормка", "Mixer", [] {
        Mixer& w = Mixer::instance();
        w.Open();
        // The bases category is shown before the longest row of List2 is chosen and
        // double-clicked.
        w.ShowCategory(MixerLogic::kBases);
        selectRow(w.List2, longestRow(w.List2));
        w.List2DblClick();
        return shown(w);
    });
    add("Блокнот", "NotepadMy", [] {
        baseLifeState().NotepadText =
            QStringLiteral("Лещ у коряги, 3 м, на манку с опарышем.\nКарась — утром у камышей.");
        NotepadMy::instance().Open();
        return shown(NotepadMy::instance());
    });
    add("Почта", "MailBox", [] {
        MailBox& w = MailBox::instance();
        w.Open();
        // The first letter is selected and clicked, so its text shows.
        selectRow(w.List1, 0);
        w.List1Click();
        return shown(w);
    });
    // Travel and property: the longest licence described, the dearest car under the pointer,
    // the longest base at the estate agent, a house at every base.
    add("Лицензии", "BuyLicense", [] {
        BuyLicense& w = BuyLicense::instance();
        w.Open();
        // Hovers the licence with the longest description, as longestLicence found it.
        emit w.LicenceLabel[longestLicence()]->hovered();
        return shown(w);
    });
    add("Мои лицензии", "MyLicezsii", [] {
        MyLicezsii& w = MyLicezsii::instance();
        w.Open();
        emit w.Line[longestLicence()]->hovered();
        return shown(w);
    });
    add("Автосалон", "BuyCar", [] {
        BuyCar& w = BuyCar::instance();
        w.Open();
        // Hovers car 3 so its pointer text shows.
        emit w.Car[3]->hovered();
        return shown(w);
    });
    add("Мой автомобиль", "ShowMycar", [] {
        ShowMycar::instance().Open();
        return shown(ShowMycar::instance());
    });
    add("Тур недели", "Tur", [] {
        auto& tournament = sw::tournamentState();
        auto& world = sw::worldState();
        tournament.TripOfferBase = longestBase();
        // Takes the longest description of any map across all regions.
        for (const RegionEntry& r : world.Regions)
            for (const RegionMap& m : r.Maps)
                if (m.Description.size() > tournament.TripOfferText.size())
                    tournament.TripOfferText = m.Description;
        tournament.TripOfferDays = 5;
        tournament.TripOfferPrice = 999999;
        tournament.TripOfferTransport = QStringLiteral("plane");
        Tur::instance().Open();
        return shown(Tur::instance());
    });
    add("Недвижимость", "Nedvizhimost", [] {
        // The current map's name becomes the longest base name, so the estate agent shows it.
        mapState().CurrentMap.MapName = longestBase();
        Nedvizhimost::instance().Open();
        return shown(Nedvizhimost::instance());
    });
    add("Моя недвижимость", "MyNedvizh", [] {
        MyNedvizh& w = MyNedvizh::instance();
        w.Open();
        // The longest row is selected but not clicked.
        selectRow(w.List1, longestRow(w.List1));
        return shown(w);
    });
    add("Рыболовные клубы", "EnterClub", [] {
        EnterClub& w = EnterClub::instance();
        w.Open();
        emit w.Image[1]->hovered();
        return shown(w);
    });

    // The fishing screen in play, one stop after the other on the same water: two rods cast, a
    // nibble on the float, a fish on the lure rod with the fishfinder on, the landing net, the
    // bait picker beside the open side panels.
    add("Рыбалка: две удочки", "Scene", [] {
        auto& player = sw::playerState();
        auto& map = sw::mapState();
        OnlineTour::HideResults();
        player.MapFolder = QStringLiteral("home");
        map.CurrentMap.LoadMap(player.MapFolder);
        BaseMap::EnterLocation(1);
        // Sets noon, satiety and alcohol first; ShowNeedsBars follows so the bars show these
        // values.
        player.GameHour = 12;
        player.Satiety = 70;
        player.Alcohol = 10;
        GameFunc::ShowNeedsBars();
        Scene& scene = Scene::instance();
        scene.refresh();
        scene.show();
        PlayRods& rods = playRods();
        // The rods are owned after the scene is shown. Their indices go to playRods for the later
        // stops.
        rods.floatRod = ownRod(QStringLiteral("bambuk"), QStringLiteral("poplavok"), QStringLiteral("Червь"),
                               QStringLiteral("profit"));
        rods.lureRod = ownRod(QStringLiteral("spinning12"), QStringLiteral("blesna"), QStringLiteral("Блесна"),
                              QStringLiteral("blesna"));
        // The float rod goes in slot 1 at left 120, the lure rod in slot 2 at left 360.
        putInSlot(rods.floatRod, 1, 120);
        putInSlot(rods.lureRod, 2, 360);
        // Choosing a slot and pressing on the water casts that rod. 20 frames let each cast play
        // out before the next one starts.
        SceneLogic::SlotClick(1);
        SceneLogic::WaterMouseDown(200, 330);
        afterFrames(20);
        SceneLogic::SlotClick(2);
        SceneLogic::WaterMouseDown(420, 300);
        afterFrames(20);
        scene.showStatusLine(QStringLiteral("Вы прозевали поклёвку: рыба ушла вместе со снастью!"));
        // With 0 frames this only settles the scene, so the status line is laid out.
        return afterFrames(0);
    });
    add("Рыбалка: поклёвка", "Scene", [] {
        const int r = playRods().floatRod;
        ClassSpin& rod = tackleState().Spins[static_cast<std::size_t>(r)];
        // Enables the bite and calls Poklevka on the float rod; the window is returned one frame
        // later.
        rod.SpKlevEnabled = true;
        rod.Poklevka(r);
        return afterFrames(1);
    });
    add("Рыбалка: рыба на крючке", "Scene", [] {
        auto& tackle = sw::tackleState();
        auto& bite = sw::biteState();
        auto& echo = sw::echoState();
        // Slot 0 stays blank, and the fishfinder is entry 1 and the current one.
        tackle.EchoSounders = {QString(), QStringLiteral("fishfinder")};
        tackle.EchoSounderCount = 1;
        tackle.CurEchoSounder = 1;
        SceneLogic::SlotClick(2);
        SceneLogic::ToggleEchoSounder();
        ClassSpin& rod = tackle.Spins[static_cast<std::size_t>(playRods().lureRod)];
        // An 1800 g fish with Vinoslivost 200 is put on slot 2's hook. The swim path, the rod bend
        // and the pointer speed are worked out afterwards, from these values.
        bite.HookedFishSlots[2].Weight = 1800;
        bite.HookedFishSlots[2].Vinoslivost = 200;
        rod.FishInHOOK = true;
        rod.SpPoplVisible = false;
        rod.SpSledVisible = true;
        GameFunc::MakeSwimPath(2);
        GameFunc::SetRodBend(2);
        rod.SetupUkazatelSpeed();
        echo.FishMarkOn = true;
        // The echo sounder's fish mark is turned on at size 2.
        echo.FishMarkSize = 2;
        // The pull-up is held for the frames, so the tension is up when the picture is taken.
        rod.SpPodtyazhkaEnabled = true;
        QWidget* w = afterFrames(40);
        rod.SpPodtyazhkaEnabled = false;
        return w;
    });
    add("Рыбалка: подсачек", "Scene", [] {
        // Presses the landing net key and runs six net ticks.
        SceneLogic::KeyDown(keyState().KeyPodsak);
        for (int i = 0; i < 6; ++i) SceneLogic::LandingNetTick();
        return afterFrames(1);
    });
    add("Рыбалка: наживка", "Scene", [] {
        SceneLogic::SlotClick(1);
        // The picker opens on slot 1's baits. The next stop switches the same open picker to
        // lures.
        BaitPicker::Open();
        BaitPicker::ShowBaits();
        return afterFrames(1);
    });
    // The picker's other tab: the lures, each named with its size.
    add("Рыбалка: блёсны", "Scene", [] {
        BaitPicker::ShowLures();
        return afterFrames(1);
    });
    // Online on the same water: the send panel for the longest name with the longest catch,
    // food and drink lines, the duel's offer and its countdown.
    add("Рыбалка: передача игроку", "Scene", [] {
        auto& fish = sw::fishState();
        auto& provisions = sw::provisionsState();
        auto& catalog = sw::catalogState();
        auto& online = sw::onlineState();
        auto& sceneModel = sw::sceneModel();
        auto& sceneControl = sw::sceneControlState();
        // The bait picker left open by the earlier stops is closed first.
        BaitPicker::Close();
        for (const ClassFish& f : fish.FishSpecies)
            if (f.FishName == longestSpecies()) keep(f, 12345);
        // Each stock restarts with one empty slot 0 and a count of 0, then takes every named
        // catalogue item, so the panel lists all food and drink.
        provisions.FoodStock = {FoodItem{}};
        provisions.FoodStockCount = 0;
        for (const FoodItem& f : catalog.FoodCatalog)
            if (!f.Name.isEmpty()) OwnedTackle::Append(provisions.FoodStock, provisions.FoodStockCount, f);
        provisions.DrinkStock = {DrinkItem{}};
        provisions.DrinkStockCount = 0;
        for (const DrinkItem& d : catalog.DrinkCatalog)
            if (!d.Name.isEmpty()) OwnedTackle::Append(provisions.DrinkStock, provisions.DrinkStockCount, d);
        sw::setMoney(987654);
        online.SceneLevelLine = Text(445) + QStringLiteral(": 99");
        // Beside the player the panel is for, the longest name, ignored (its row starts with a star).
        sceneModel.LocationPeople = {MdTCP::PeopleHeader(), longPlayerName(), u'*' + longestName()};
        // Row 1 is longPlayerName, after the header in row 0.
        online.PeopleRow = 1;
        // The panel is prepared before the message is written and before the panel is opened.
        Transfers::PreparePanel();
        online.PrivateMessageText = QStringLiteral("Клюёт у тебя на мотыля?");
        sceneControl.SendPanelOpen = true;
        return afterFrames(1);
    });
    add("Рыбалка: вызов на дуэль", "Scene", [] {
        auto& sceneControl = sw::sceneControlState();
        auto& duel = sw::duelState();
        // The send panel is closed before the duel offer opens over the scene.
        sceneControl.SendPanelOpen = false;
        duel.DuelChallenger = longestName();
        duel.DuelOfferOpen = true;
        return afterFrames(1);
    });
    add("Рыбалка: дуэль", "Scene", [] {
        auto& g = duelState();
        g.DuelOfferOpen = false;
        // 400 seconds are left on the countdown that is shown.
        g.DuelSecondsLeft = 400;
        g.DuelCountdownShown = true;
        return afterFrames(1);
    });
    add("Начало турнира", "Instru", [] {
        Instru::instance().Open();
        return shown(Instru::instance());
    });
    add("Итоги турнира", "TurnResultat", [] {
        // The longest title, names, totals and prize items the shipped world can bring.
        auto& world = sw::worldState();
        auto& tournament = sw::tournamentState();
        // A place held by the player, whose name may be the longest the game takes.
        QString angler = longestName();
        // Any name among world.AiNames that is longer than the game's longest name replaces it.
        for (const QString& n : world.AiNames)
            if (n.size() > angler.size()) angler = n;
        // The prize whose row reads longest, as the results write it.
        QString title;
        TournamentPrize item;
        QString longestRow;
        for (const SponsorTournament& t : world.TournamentTable) {
            if (t.Name.size() > title.size()) title = t.Name;
            for (const QString& line : t.Prizes) {
                // Prize lines split on colons need at least seven fields. Field 4 gives the item
                // type and field 5 its name; a type of "none" is skipped.
                const QStringList f = line.split(u':');
                if (f.size() < 7 || f[4].toLower() == u"none") continue;
                TournamentPrize candidate;
                candidate.ItemType = Tournament::ItemTypeWord(f[4]);
                candidate.ItemName = f[5];
                candidate.PrizeMoney = 99999;
                // Each candidate is put in place 1 so RowText measures the row the results would
                // write. The prize with the longest row then fills places 1 to 3.
                tournament.TournamentPrizes[1] = candidate;
                const QString row = Tournament::RowText(1, angler, 9999999);
                if (row.size() > longestRow.size()) {
                    longestRow = row;
                    item = candidate;
                }
            }
        }
        for (std::size_t p = 1; p <= 3; ++p) tournament.TournamentPrizes[p] = item;
        auto& v = tournament.TournamentResults;
        v.Heading = Text(266);
        v.Title = Text(267) + QStringLiteral(". ") + Text(268) + QStringLiteral(": ") + title;
        v.PrizePlaces = Text(269);
        // Rows 1 to 3 are built the same way, so each place shows the widest row.
        for (std::int32_t p = 1; p <= 3; ++p) v.Rows[static_cast<std::size_t>(p)] = Tournament::RowText(p, angler, 9999999);
        TurnResultat::instance().Open();
        return shown(TurnResultat::instance());
    });
    // The online tournament: the owner's lobby with the longest names and sums, the creation
    // panel with the species goal, the countdown, and the results on the fishing screen.
    add("Онлайн-турниры", "OnlineTurnir", [] {
        auto& g = onlineTourState();
        // Tour names are set at the protocol's limit, in a wide letter with no blank.
        const QString tour = QString(sw::proto::kMaxTourNameLength, u'Ж');
        g.LobbyVisible = true;
        g.LobbyBrowsing = true;
        g.LobbyTours = {tour, QStringLiteral("Кубок ") + longestBase()};
        g.LobbyGoal = QStringLiteral("Конкретный вид - ") + longestSpecies();
        g.LobbyFee = QStringLiteral("1000000000");
        g.LobbyFund = QStringLiteral("1000000000");
        g.LobbyTeam1 = {longPlayerName(), QString(sw::proto::kMaxNameLength, u'Щ')};
        g.LobbyTeam2 = {longPlayerName()};
        g.LobbyExitShown = false;
        g.LobbyStartShown = true;
        g.LobbyCancelShown = true;
        g.LobbyChatShown = true;
        g.LobbyChatLine = QString(80, u'ш');
        // Seven chat lines of the longest length fill the lobby's console.
        for (int i = 0; i < 7; ++i)
            OnlineTour::PrintMultiConsole(longPlayerName() + QStringLiteral(": ") + QString(80, u'ш'),
                                          QStringLiteral("0"));
        OnlineTurnir& w = OnlineTurnir::instance();
        w.refresh();
        return shown(w);
    });
    add("Онлайн-турнир: новый", "OnlineTurnir", [] {
        auto& onlineTour = sw::onlineTourState();
        auto& map = sw::mapState();
        onlineTour.LobbyVisible = true;
        onlineTour.LobbyChatShown = false;
        onlineTour.OnlineTournamentJoined = false;
        // Start and cancel are hidden and exit is shown, unlike the lobby stop before.
        onlineTour.LobbyStartShown = onlineTour.LobbyCancelShown = false;
        onlineTour.LobbyExitShown = true;
        onlineTour.LobbyNewName = QString(sw::proto::kMaxTourNameLength, u'Ж');
        OnlineTour::ShowCreatePanel();
        // The fee arrows are set to their maximum. The home map is loaded before the species goal
        // is chosen and the longest species added.
        OnlineTour::SetFeeArrows(OnlineTour::kFeeArrowsMax);
        map.CurrentMap.LoadMap(QStringLiteral("home"));
        OnlineTour::ChooseGoal(QStringLiteral("Конкретный вид"));
        onlineTour.LobbySpecies << longestSpecies();
        onlineTour.LobbyNewSpecies = longestSpecies();
        OnlineTurnir& w = OnlineTurnir::instance();
        w.refresh();
        return shown(w);
    });
    add("Онлайн-турнир: отсчёт", "OnlineTurnir", [] {
        auto& g = onlineTourState();
        g.LobbyVisible = true;
        g.LobbyCreateShown = false;
        g.LobbyBrowsing = false;
        g.LobbyCountdownShown = true;
        // Countdown state: browsing and creation are off, and 5 is shown.
        g.LobbyCountdown = 5;
        g.LobbyStartShown = g.LobbyCancelShown = false;
        OnlineTurnir& w = OnlineTurnir::instance();
        w.refresh();
        return shown(w);
    });
    add("Рыбалка: итоги онлайн-турнира", "Scene", [] {
        auto& onlineTour = sw::onlineTourState();
        auto& player = sw::playerState();
        auto& map = sw::mapState();
        // The lobby is hidden and OnlineTurnir refreshed first, so the previous stops' lobby does
        // not cover the scene.
        onlineTour.LobbyVisible = false;
        onlineTour.LobbyCountdownShown = false;
        OnlineTurnir::instance().refresh();
        player.MapFolder = QStringLiteral("home");
        map.CurrentMap.LoadMap(player.MapFolder);
        BaseMap::EnterLocation(1);
        Scene& w = Scene::instance();
        sw::OnlineResultsView& v = onlineTour.OnlineResults;
        const QString species = longestSpecies();
        const QString weight = GameFunc::FormatWeight(99999999);
        // The teams' rows, the best anglers and the tournament's best with the longest name a
        // player has.
        for (int i = 0; i < 8; ++i) {
            v.Team1 << longestName() + u' ' + Text(166).toLower() + QStringLiteral(" 9999 ") + Text(431) + u' ' + Text(432) + u' ' + weight;
            v.Team2 << longestName() + u' ' + Text(166).toLower() + u' ' + species + u' ' + Text(167).toLower() + u' ' + weight;
        }
        v.Count1 = v.Count2 = Text(437) + u' ' + species + QStringLiteral(": 99999");
        v.Weight1 = v.Weight2 = Text(436) + QStringLiteral(": ") + weight;
        v.Best1 = v.Best2 = Text(434) + QStringLiteral(": ") + longestName();
        // Win1 and Draw are both set, so both of those texts show at once.
        v.Win1 = true;
        v.Draw = true;
        v.BestOfAll = Text(435) + QStringLiteral(": ") + longestName();
        v.Prize = Text(438) + QStringLiteral(": 1000000000 у.е.");
        v.Visible = true;
        // The signal tells the scene's results frame about the new results before the scene is
        // refreshed.
        emit sw::events().onlineTourChanged();
        w.refresh();
        w.show();
        return shown(w);
    });
    return s;
}

}  // namespace sw::tour
