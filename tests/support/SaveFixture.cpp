/*
 * A gtest fixture and helpers for the save tests. SaveTest installs an in-memory secret store and
 * a handler that only counts program ends, creates the profile folder and one map folder, and puts
 * the previous store and handler back in its destructor. FillRichState fills a GameState with
 * non-default values in every section, so a field that is not kept shows up as a mismatch. Capture
 * copies a state's sections into a SavedPart. ExpectSameSave compares two captures field by field,
 * allowing for the differences that loading itself makes.
 */
#include "SaveFixture.h"

#include <QDir>

#include "data/GameFunc.h"
#include "data/Security.h"
#include "platform/NumberText.h"
#include "profiles/Profiles.h"
#include "state/GameState.h"

namespace saves {

// The store passes into the setter's ownership. secrets keeps a raw pointer to it, valid only
// while this store stays installed, which is until the destructor restores previousStore_.
SaveTest::SaveTest() {
    auto store = std::make_unique<sw::MemorySecretStore>();
    secrets = store.get();
    previousStore_ = sw::setSecretStore(std::move(store));
    // The handler captures this, so it has to be removed before the fixture dies, and the
    // destructor does that first.
    previousEnd_ = sw::SetProgramEndHandler([this](int) { ++programEnds; });
    // Clears any pending end request, so each test starts with none.
    sw::ClearProgramEndRequest();
    // The profile's folder and one map folder under the test folder, ahead of any file the test
    // writes there.
    folder.mkdir(QStringLiteral("Users/") + kProfile);
    folder.mkdir(QStringLiteral("Data/Maps/oka"));
}

// Undoes the constructor. The end request is cleared again so a request made during the test does
// not outlive it.
SaveTest::~SaveTest() {
    sw::SetProgramEndHandler(std::move(previousEnd_));
    sw::ClearProgramEndRequest();
    sw::setSecretStore(std::move(previousStore_));
}

void SaveTest::enterProfile(const QString& name) { Profiles::BeginProfile(name); }

QString SaveTest::profilePath(const QString& file) const {
    const QString p = folder.abs(QStringLiteral("Users/") + kProfile);
    return file.isEmpty() ? p : p + u'/' + file;
}

// Reads through the game's own digit-file reader, so the test sees the text just as the game loads
// it.
QString SaveTest::readText(const QString& file) const { return Security::ReadDigitFile(profilePath(file)); }

void SaveTest::writeText(const QString& file, const QString& text) const {
    Security::WriteDigitFile(text, profilePath(file));
}

// The text is split into parts by '@' and each part into fields by '#'. For "a#b@c#d" with part 1,
// field 0 and value "x" it writes back "a#b@x#d". part and field must be in range.
void SaveTest::editField(const QString& file, int part, int field, const QString& value) const {
    QStringList parts = readText(file).split(u'@');
    QStringList fields = parts[part].split(u'#');
    fields[field] = value;
    parts[part] = fields.join(u'#');
    writeText(file, parts.join(u'@'));
}

// Every value is set away from its default, so that a field lost between save and load is caught
// by a mismatch.
void FillRichState(sw::GameState& g) {
    g.PlayerName = kProfile;
    g.ProfileName = kProfile;
    // Money goes through sw::setMoney, not a member of g.
    sw::setMoney(1234.75);
    g.GameHour = 17;
    g.GameMinute = 40;
    g.WeekDayName = QStringLiteral("Среда");
    g.HasLandingNet = true;
    g.MapFolder = QStringLiteral("oka");
    g.HasNewspaper = true;
    g.NewspaperDay = QStringLiteral("Вторник");
    g.TournamentDay = QStringLiteral("Суббота");
    g.TournamentName = QStringLiteral("Кубок Оки");
    g.ReservedSaveNumber = 42;
    g.TournamentBase = QStringLiteral("Ока");
    g.Level = 7;
    // The two check values come from Level and Experience through the factor and helper the game
    // uses, not from literals.
    g.LevelCheck = 7 * sw::LevelCheckFactor;
    g.Experience = 2745;
    g.ExperienceCheck = GameFunc::ReverseText(QStringLiteral("2745"));
    g.NextLevelExperience = 3842;
    // Only places 1 to 3 are filled, and slot 0 is left alone. PrizeMoney is 1000, 500 and 333
    // because of integer division.
    for (int place = 1; place <= 3; ++place) {
        auto& p = g.TournamentPrizes[static_cast<std::size_t>(place)];
        p.ItemName = QStringLiteral("Приз %1").arg(place);
        p.ItemName2 = QStringLiteral("Приз %1").arg(place);
        p.PrizeMoney = 1000 / place;
        p.ItemType = QStringLiteral("катушка");
        p.ItemValue = 10 + place;
    }
    g.HasExplosive = true;
    g.ExplosiveSize = QStringLiteral("medium");
    g.TicketStatus = QStringLiteral("license");
    g.HasRareLicence = true;
    g.HasShovel = true;
    g.StayHoursLeft = 36;
    g.Satiety = 55;
    g.Alcohol = 12;
    g.HasSmokehouse = true;
    g.CarClass = QStringLiteral("niva");
    g.TripOfferPrice = 700;
    g.TripOfferDays = 3;
    g.TripOfferBase = QStringLiteral("oka");
    g.TripOfferTransport = QStringLiteral("train");
    g.TripOfferText = QStringLiteral("Поездка на Оку");
    g.TotalFishCaught = 321;
    g.TournamentCount = 4;
    g.TournamentHistory = QStringLiteral("1-3-2");
    g.LicenceHours = {0, 48, 0, 240};
    g.ClubName = QStringLiteral("Рыболов");
    g.ClubLevel = 2;
    g.ClubValue = 5;
    g.ClubShopDiscount = 10;
    g.ClubTripDiscount = 15;
    g.ClubKey = QStringLiteral("fisher");
    g.TournamentWins = 2;
    g.WebLevel = 3;
    g.OnlinePassword = QStringLiteral("s3cret:pw with spaces");

    // Every item array keeps an empty slot 0, with the counts naming the filled slots. Serial
    // numbers are unique across kinds (10000101.. hooks, 10000201.. lines, 10000301.. reels,
    // 10000401.. baits).
    g.Hooks = {{}, {QStringLiteral("Крючок 6"), 12, 80, 9, 10000101}, {QStringLiteral("Крючок 10"), 8, 70, 20, 10000102}};
    g.HookCount = 2;
    g.Lines = {{}, {3, 40, 100, 10000201}, {5, 60, 150, 10000202}};
    g.LineCount = 2;
    g.Reels = {{}, {QStringLiteral("Невская"), 300, 90, 4, 6, 10000301, 2, 1500},
               {QStringLiteral("Спиннинговая"), 500, 95, 5, 7, 10000302, 0, 2000}};
    g.ReelCount = 2;
    g.Profits.resize(4);
    g.Profits[1] = ClassProfit{QStringLiteral("Червь"), QStringLiteral("cherv"), 30, 5, 60, QStringLiteral("profit"),
                               10000401, QString(), QStringLiteral("profit S"), QStringLiteral("bio")};
    g.Profits[2] = ClassProfit{QStringLiteral("Блесна"), QStringLiteral("blesna1"), 1, 120, 80, QStringLiteral("blesna"),
                               10000402, QStringLiteral("m"), QStringLiteral("blesna m"), QStringLiteral("kolebl")};
    g.Profits[3] = ClassProfit{QStringLiteral("Опарыш"), QStringLiteral("oparysh"), 50, 4, 55, QStringLiteral("profit"),
                               10000403, QString(), QStringLiteral("profit S"), QStringLiteral("bio")};
    g.ProfitCount = 3;

    // Slot 0 is given a name too, but ExpectSameSave compares from slot 1 only.
    g.Spins.resize(3);
    g.Spins[0].SpName = QStringLiteral("zero");
    for (int k = 1; k <= 2; ++k) {
        ClassSpin& r = g.Spins[static_cast<std::size_t>(k)];
        r.SpName = QStringLiteral("Удилище %1").arg(k);
        r.SpWeight = 20 * k;
        r.SpSN = 10000500 + k;
        // Rod k refers to hook, line, reel and bait k both by serial number and by index, so those
        // arrays must be filled before this loop.
        r.SpHook = g.Hooks[static_cast<std::size_t>(k)].SerialNumber;
        r.SpLeska = g.Lines[static_cast<std::size_t>(k)].SerialNumber;
        r.SpKatushka = g.Reels[static_cast<std::size_t>(k)].SerialNumber;
        r.SpProfit = g.Profits[static_cast<std::size_t>(k)].ProfitSN;
        r.IndexHook = k;
        r.IndexLeska = k;
        r.IndexKat = k;
        r.IndexProfit = k;
        r.GlubinaNasadki = 120 + k;
        r.SpCurSpeed = k;
        // The two rods differ in their flags: rod 1 is in the water and whole, rod 2 is broken.
        r.SpeenBroken = k == 2;
        r.SpeenReset = true;
        r.SpInWater = k == 1;
    }
    g.SpinCount = 2;
    // CurSpin 1 differs from SpinCount 2 on purpose; see the CurSpin check in ExpectSameSave.
    g.CurSpin = 1;

    g.UlovFish.resize(3);
    for (int k = 1; k <= 2; ++k) {
        HookedFish& f = g.UlovFish[static_cast<std::size_t>(k)];
        // The row as the catch builds it: the weight joined to its unit.
        f.Name = QStringLiteral("Лещ ") + sw::WithUnit(800 * k, QStringLiteral("г"));
        f.SpeciesSysName = QStringLiteral("leshch");
        f.SpeciesName = QStringLiteral("Лещ");
        f.Weight = 800 * k;
        // The weight check is derived from the weight by the game's helper.
        f.WeightCheck = GameFunc::WeightCheckOf(f.Weight);
        f.Serial = 10000600 + k;
        f.Status = 1;
        f.Cena = 30;
        f.Stavka = 1000;
        f.ProcOcenka = 300;
        f.ExpPoints = 4;
        f.ExpRate = 100;
        f.Accuratnost = 77;
        f.Spare = 0;
        f.Power = 6;
        f.BaitSysName = QStringLiteral("cherv");
        f.Base = QStringLiteral("Ока");
        f.CatchDate = QStringLiteral("14.12.2026");
        f.Location = QStringLiteral("oka:loc2");
        f.Profile = kProfile;
    }
    g.UlovCount = 2;

    // Slot 0 of each stock is empty, and every count matches the slots filled after it.
    g.DrinkStock = {{}, {QStringLiteral("Пиво"), QStringLiteral("pivo"), 40, 2, 5}, {QStringLiteral("Квас"), QStringLiteral("kvas"), 20, 1, 0}};
    g.DrinkStockCount = 2;
    g.FoodStock = {{}, {QStringLiteral("Хлеб"), QStringLiteral("hleb"), 15, 3, 7, 20}, {QStringLiteral("Лещ жареный"), QStringLiteral("fish"), 0, 2, 1, 35}};
    g.FoodStockCount = 2;
    g.Houses = {{}, {QStringLiteral("oka"), 60000, QStringLiteral("Ока")}};
    g.HouseCount = 1;
    g.PrikormkaBases = {{}, {QStringLiteral("Гречка"), QStringLiteral("grechka"), 0}, {QStringLiteral("Овёс"), QStringLiteral("oves"), 0}};
    g.PrikormkaBaseCount = 2;
    g.Aromats = {{}, {QStringLiteral("Ваниль"), QStringLiteral("vanil"), 25, 4}, {QStringLiteral("Анис"), QStringLiteral("anis"), 30, 1}};
    g.AromatCount = 2;
    g.PrikormkaMixes = {{}, {QStringLiteral("Ваниль"), QStringLiteral("Смесь 1"), QStringLiteral("grechka"), QStringLiteral("motyl"), 10},
                        {QStringLiteral("none"), QStringLiteral("Смесь 2"), QStringLiteral("oves"), QStringLiteral("none"), 3}};
    g.PrikormkaMixCount = 2;
    // The last mix and the last echo sounder are the current ones.
    g.CurPrikormkaMix = 2;
    g.EchoSounders = {QString(), QStringLiteral("depth scan"), QStringLiteral("fishfinder")};
    g.EchoSounderCount = 2;
    g.CurEchoSounder = 2;
}

// Besides the sections built from g, the mixes, their count, the current mix and the password are
// copied as plain fields.
SavedPart Capture(const sw::GameState& g) {
    // Made whole: the player's section cannot be assigned (its money is written by setMoney alone).
    return SavedPart{.player = g,
                     .tackle = g,
                     .keepnet = g,
                     .provisions = g,
                     .travel = g,
                     .tournament = g,
                     .mixes = g.PrikormkaMixes,
                     .mixCount = g.PrikormkaMixCount,
                     .curMix = g.CurPrikormkaMix,
                     .save = g,
                     .password = g.OnlinePassword};
}

namespace {

// SCOPED_TRACE labels each failure with the fish's slot, so that a mismatch in slot 2 is not taken
// for one in slot 1.
void expectFish(const HookedFish& e, const HookedFish& a, std::size_t k) {
    SCOPED_TRACE(::testing::Message() << "fish " << k);
    EXPECT_EQ(a.Accuratnost, e.Accuratnost);
    EXPECT_EQ(a.Power, e.Power);
    EXPECT_EQ(a.SpeciesName, e.SpeciesName);
    EXPECT_EQ(a.Name, e.Name);
    EXPECT_EQ(a.ExpPoints, e.ExpPoints);
    EXPECT_EQ(a.ExpRate, e.ExpRate);
    EXPECT_EQ(a.Cena, e.Cena);
    EXPECT_EQ(a.Stavka, e.Stavka);
    EXPECT_EQ(a.Spare, e.Spare);
    EXPECT_EQ(a.Serial, e.Serial);
    EXPECT_EQ(a.Status, e.Status);
    EXPECT_EQ(a.SpeciesSysName, e.SpeciesSysName);
    EXPECT_EQ(a.ProcOcenka, e.ProcOcenka);
    EXPECT_EQ(a.Weight, e.Weight);
    EXPECT_EQ(a.WeightCheck, e.WeightCheck);
    EXPECT_EQ(a.BaitSysName, e.BaitSysName);
    EXPECT_EQ(a.Base, e.Base);
    EXPECT_EQ(a.CatchDate, e.CatchDate);
    EXPECT_EQ(a.Profile, e.Profile);
    EXPECT_EQ(a.Location, e.Location);
    // Not kept: a reloaded fish is never fresh and has no weight code.
    EXPECT_FALSE(a.Fresh);
    EXPECT_EQ(a.WeightCode, 0);
    EXPECT_TRUE(a.CatchTime.isEmpty());
}

// Compares one rod field by field, with its slot in the trace.
void expectRod(const ClassSpin& e, const ClassSpin& a, std::size_t k) {
    SCOPED_TRACE(::testing::Message() << "rod " << k);
    EXPECT_EQ(a.GlubinaNasadki, e.GlubinaNasadki);
    EXPECT_EQ(a.IndexHook, e.IndexHook);
    EXPECT_EQ(a.IndexKat, e.IndexKat);
    EXPECT_EQ(a.IndexLeska, e.IndexLeska);
    EXPECT_EQ(a.IndexProfit, e.IndexProfit);
    EXPECT_EQ(a.SpCurSpeed, e.SpCurSpeed);
    EXPECT_EQ(a.SpeenBroken, e.SpeenBroken);
    EXPECT_EQ(a.SpeenReset, e.SpeenReset);
    EXPECT_EQ(a.SpHook, e.SpHook);
    EXPECT_EQ(a.SpInWater, e.SpInWater);
    EXPECT_EQ(a.SpKatushka, e.SpKatushka);
    EXPECT_EQ(a.SpLeska, e.SpLeska);
    EXPECT_EQ(a.SpName, e.SpName);
    EXPECT_EQ(a.SpProfit, e.SpProfit);
    EXPECT_EQ(a.SpSN, e.SpSN);
    EXPECT_EQ(a.SpWeight, e.SpWeight);
}

}  // namespace

// Counts and sizes are checked with ASSERT_EQ so the slot loops never run past the actual vectors.
// A failed ASSERT returns from this function, so the later sections then go unchecked.
void ExpectSameSave(const SavedPart& e, const SavedPart& a) {
    const auto& ep = e.player;
    const auto& ap = a.player;
    EXPECT_EQ(ap.Money, ep.Money);
    EXPECT_EQ(ap.GameHour, ep.GameHour);
    EXPECT_EQ(ap.GameMinute, ep.GameMinute);
    EXPECT_EQ(ap.WeekDayName, ep.WeekDayName);
    EXPECT_EQ(ap.MapFolder, ep.MapFolder);
    EXPECT_EQ(ap.HasNewspaper, ep.HasNewspaper);
    EXPECT_EQ(ap.Level, ep.Level);
    EXPECT_EQ(ap.LevelCheck, ep.LevelCheck);
    EXPECT_EQ(ap.Experience, ep.Experience);
    EXPECT_EQ(ap.ExperienceCheck, ep.ExperienceCheck);
    EXPECT_EQ(ap.NextLevelExperience, ep.NextLevelExperience);
    EXPECT_EQ(ap.Satiety, ep.Satiety);
    EXPECT_EQ(ap.Alcohol, ep.Alcohol);

    const auto& et = e.tackle;
    const auto& at = a.tackle;
    EXPECT_EQ(at.HasLandingNet, et.HasLandingNet);
    EXPECT_EQ(at.HasShovel, et.HasShovel);
    EXPECT_EQ(at.HasSmokehouse, et.HasSmokehouse);
    EXPECT_EQ(at.CurEchoSounder, et.CurEchoSounder);
    ASSERT_EQ(at.HookCount, et.HookCount);
    ASSERT_EQ(at.Hooks.size(), et.Hooks.size());
    // Slot 0 is the empty placeholder, so the comparison starts at 1.
    for (std::size_t k = 1; k < et.Hooks.size(); ++k) {
        EXPECT_EQ(at.Hooks[k].Name, et.Hooks[k].Name);
        EXPECT_EQ(at.Hooks[k].Price, et.Hooks[k].Price);
        EXPECT_EQ(at.Hooks[k].Quality, et.Hooks[k].Quality);
        EXPECT_EQ(at.Hooks[k].Pieces, et.Hooks[k].Pieces);
        EXPECT_EQ(at.Hooks[k].SerialNumber, et.Hooks[k].SerialNumber);
    }
    ASSERT_EQ(at.LineCount, et.LineCount);
    ASSERT_EQ(at.Lines.size(), et.Lines.size());
    for (std::size_t k = 1; k < et.Lines.size(); ++k) {
        EXPECT_EQ(at.Lines[k].Strength, et.Lines[k].Strength);
        EXPECT_EQ(at.Lines[k].Price, et.Lines[k].Price);
        EXPECT_EQ(at.Lines[k].Length, et.Lines[k].Length);
        EXPECT_EQ(at.Lines[k].SerialNumber, et.Lines[k].SerialNumber);
    }
    ASSERT_EQ(at.ReelCount, et.ReelCount);
    ASSERT_EQ(at.Reels.size(), et.Reels.size());
    for (std::size_t k = 1; k < et.Reels.size(); ++k) {
        const auto& x = et.Reels[k];
        const auto& y = at.Reels[k];
        EXPECT_EQ(y.Name, x.Name);
        EXPECT_EQ(y.Price, x.Price);
        EXPECT_EQ(y.Quality, x.Quality);
        EXPECT_EQ(y.SpareValue, x.SpareValue);
        EXPECT_EQ(y.ShownValue, x.ShownValue);
        EXPECT_EQ(y.SerialNumber, x.SerialNumber);
        EXPECT_EQ(y.SpeedSetting, x.SpeedSetting);
        EXPECT_EQ(y.Resource, x.Resource);
    }
    ASSERT_EQ(at.ProfitCount, et.ProfitCount);
    ASSERT_EQ(at.Profits.size(), et.Profits.size());
    for (std::size_t k = 1; k < et.Profits.size(); ++k) {
        const auto& x = et.Profits[k];
        const auto& y = at.Profits[k];
        EXPECT_EQ(y.ProfitImya, x.ProfitImya);
        EXPECT_EQ(y.ProfitSysName, x.ProfitSysName);
        EXPECT_EQ(y.ProfitKolvo, x.ProfitKolvo);
        EXPECT_EQ(y.ProfitCena, x.ProfitCena);
        EXPECT_EQ(y.ProfitQuality, x.ProfitQuality);
        EXPECT_EQ(y.ProfitType, x.ProfitType);
        EXPECT_EQ(y.ProfitSN, x.ProfitSN);
        EXPECT_EQ(y.ProfitSize, x.ProfitSize);
        EXPECT_EQ(y.ProfitFishName, x.ProfitFishName);
        EXPECT_EQ(y.ProfitSubType, x.ProfitSubType);
    }
    ASSERT_EQ(at.PrikormkaBaseCount, et.PrikormkaBaseCount);
    for (std::size_t k = 1; k < et.PrikormkaBases.size(); ++k) {
        EXPECT_EQ(at.PrikormkaBases[k].Name, et.PrikormkaBases[k].Name);
        EXPECT_EQ(at.PrikormkaBases[k].SysName, et.PrikormkaBases[k].SysName);
        EXPECT_EQ(at.PrikormkaBases[k].Price, et.PrikormkaBases[k].Price);
    }
    ASSERT_EQ(at.AromatCount, et.AromatCount);
    for (std::size_t k = 1; k < et.Aromats.size(); ++k) {
        EXPECT_EQ(at.Aromats[k].Name, et.Aromats[k].Name);
        EXPECT_EQ(at.Aromats[k].Picture, et.Aromats[k].Picture);
        EXPECT_EQ(at.Aromats[k].Uses, et.Aromats[k].Uses);
        // The loaded price is expected to be 0, whatever was saved (25 and 30 in FillRichState).
        EXPECT_EQ(at.Aromats[k].Price, 0);
    }
    ASSERT_EQ(at.EchoSounderCount, et.EchoSounderCount);
    EXPECT_EQ(at.EchoSounders, et.EchoSounders);
    ASSERT_EQ(at.SpinCount, et.SpinCount);
    ASSERT_EQ(at.Spins.size(), et.Spins.size());
    for (std::size_t k = 1; k < et.Spins.size(); ++k) expectRod(et.Spins[k], at.Spins[k], k);
    // Loading makes the last rod the active one.
    EXPECT_EQ(at.CurSpin, et.SpinCount > 0 ? et.SpinCount : et.CurSpin);

    ASSERT_EQ(a.keepnet.UlovCount, e.keepnet.UlovCount);
    ASSERT_EQ(a.keepnet.UlovFish.size(), e.keepnet.UlovFish.size());
    for (std::size_t k = 1; k < e.keepnet.UlovFish.size(); ++k) expectFish(e.keepnet.UlovFish[k], a.keepnet.UlovFish[k], k);
    EXPECT_EQ(a.keepnet.TotalFishCaught, e.keepnet.TotalFishCaught);
    EXPECT_EQ(a.keepnet.WebLevel, e.keepnet.WebLevel);

    const auto& ev = e.provisions;
    const auto& av = a.provisions;
    EXPECT_EQ(av.HasExplosive, ev.HasExplosive);
    EXPECT_EQ(av.ExplosiveSize, ev.ExplosiveSize);
    EXPECT_EQ(av.NewspaperDay, ev.NewspaperDay);
    ASSERT_EQ(av.FoodStockCount, ev.FoodStockCount);
    for (std::size_t k = 1; k < ev.FoodStock.size(); ++k) {
        const auto& x = ev.FoodStock[k];
        const auto& y = av.FoodStock[k];
        EXPECT_EQ(y.Name, x.Name);
        EXPECT_EQ(y.Picture, x.Picture);
        EXPECT_EQ(y.Price, x.Price);
        EXPECT_EQ(y.Portions, x.Portions);
        EXPECT_EQ(y.ExtraValue, x.ExtraValue);
        EXPECT_EQ(y.Satiety, x.Satiety);
    }
    ASSERT_EQ(av.DrinkStockCount, ev.DrinkStockCount);
    for (std::size_t k = 1; k < ev.DrinkStock.size(); ++k) {
        const auto& x = ev.DrinkStock[k];
        const auto& y = av.DrinkStock[k];
        EXPECT_EQ(y.Name, x.Name);
        EXPECT_EQ(y.Picture, x.Picture);
        EXPECT_EQ(y.Price, x.Price);
        EXPECT_EQ(y.Portions, x.Portions);
        EXPECT_EQ(y.Strength, x.Strength);
    }

    const auto& er = e.travel;
    const auto& ar = a.travel;
    EXPECT_EQ(ar.StayHoursLeft, er.StayHoursLeft);
    EXPECT_EQ(ar.TicketStatus, er.TicketStatus);
    EXPECT_EQ(ar.HasRareLicence, er.HasRareLicence);
    EXPECT_EQ(ar.CarClass, er.CarClass);
    // The licence hours are compared as a whole.
    EXPECT_EQ(ar.LicenceHours, er.LicenceHours);
    ASSERT_EQ(ar.HouseCount, er.HouseCount);
    for (std::size_t k = 1; k < er.Houses.size(); ++k) {
        EXPECT_EQ(ar.Houses[k].SysName, er.Houses[k].SysName);
        EXPECT_EQ(ar.Houses[k].Price, er.Houses[k].Price);
        EXPECT_EQ(ar.Houses[k].Name, er.Houses[k].Name);
    }
    EXPECT_EQ(ar.ClubKey, er.ClubKey);
    EXPECT_EQ(ar.ClubName, er.ClubName);
    EXPECT_EQ(ar.ClubLevel, er.ClubLevel);
    EXPECT_EQ(ar.ClubValue, er.ClubValue);
    EXPECT_EQ(ar.ClubShopDiscount, er.ClubShopDiscount);
    EXPECT_EQ(ar.ClubTripDiscount, er.ClubTripDiscount);

    const auto& eo = e.tournament;
    const auto& ao = a.tournament;
    EXPECT_EQ(ao.TournamentDay, eo.TournamentDay);
    EXPECT_EQ(ao.TournamentName, eo.TournamentName);
    EXPECT_EQ(ao.TournamentBase, eo.TournamentBase);
    // Prize places 1 to 3, the same ones FillRichState fills.
    for (std::size_t p = 1; p <= 3; ++p) {
        EXPECT_EQ(ao.TournamentPrizes[p].ItemName, eo.TournamentPrizes[p].ItemName);
        EXPECT_EQ(ao.TournamentPrizes[p].ItemName2, eo.TournamentPrizes[p].ItemName2);
        EXPECT_EQ(ao.TournamentPrizes[p].PrizeMoney, eo.TournamentPrizes[p].PrizeMoney);
        EXPECT_EQ(ao.TournamentPrizes[p].ItemType, eo.TournamentPrizes[p].ItemType);
        EXPECT_EQ(ao.TournamentPrizes[p].ItemValue, eo.TournamentPrizes[p].ItemValue);
    }
    EXPECT_EQ(ao.TournamentCount, eo.TournamentCount);
    EXPECT_EQ(ao.TournamentHistory, eo.TournamentHistory);
    EXPECT_EQ(ao.TournamentWins, eo.TournamentWins);
    EXPECT_EQ(ao.TripOfferPrice, eo.TripOfferPrice);
    EXPECT_EQ(ao.TripOfferDays, eo.TripOfferDays);
    EXPECT_EQ(ao.TripOfferBase, eo.TripOfferBase);
    EXPECT_EQ(ao.TripOfferTransport, eo.TripOfferTransport);
    EXPECT_EQ(ao.TripOfferText, eo.TripOfferText);

    ASSERT_EQ(a.mixCount, e.mixCount);
    for (std::size_t k = 1; k < e.mixes.size(); ++k) {
        EXPECT_EQ(a.mixes[k].Aromat, e.mixes[k].Aromat);
        EXPECT_EQ(a.mixes[k].Name, e.mixes[k].Name);
        EXPECT_EQ(a.mixes[k].Osnova, e.mixes[k].Osnova);
        EXPECT_EQ(a.mixes[k].Korm, e.mixes[k].Korm);
        EXPECT_EQ(a.mixes[k].Portions, e.mixes[k].Portions);
    }
    EXPECT_EQ(a.curMix, e.curMix);
    EXPECT_EQ(a.save.ReservedSaveNumber, e.save.ReservedSaveNumber);
    // The online password, spaces and colon included, must come back exactly as written.
    EXPECT_EQ(a.password, e.password);
}

}  // namespace saves
