#pragma once
// The records of the fifteen save files: building each file's text from the game state and
// reading it back into plain values, with no file access and no change of the game state.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "records/ClassProfit.h"
#include "records/ClassSpin.h"
#include "records/HookedFish.h"
#include "state/CatalogState.h"
#include "state/GroundbaitState.h"
#include "state/TackleState.h"
#include "state/TournamentState.h"
#include "state/TravelState.h"

namespace sw {
struct GameState;
}

namespace SaveLoadGame {

// The files of a saved game in the order both procedures handle them.
enum SaveFile : int {
    VarSav, FshSav, SpnSav, HooSav, LskSav, PrfSav, AksSav, AlcSav, NdvSav, EatSav, PrkSav, AroSav,
    RprSav, EchSav, IdSav, SaveFileCount
};
QString SaveFileName(int file);  // "var.sav", ...

// Everything the player record holds, as read.
struct PlayerRecord {
    double MoneyA = 0;  // field 1 / MoneyScaleA
    double MoneyB = 0;  // field 2 / MoneyScaleB
    std::int32_t GameHour = 0;
    std::int32_t GameMinute = 0;
    QString WeekDayName;
    bool HasLandingNet = false;
    QString MapFolder;
    std::int32_t CurPrikormkaMix = 0;
    std::int32_t CurEchoSounder = 0;
    bool HasNewspaper = false;
    QString NewspaperDay;
    QString TournamentDay;
    QString TournamentName;
    std::int32_t ReservedSaveNumber = 0;
    QString TournamentBase;
    double LevelA = 0;  // field 16 / LevelScale
    double LevelB = 0;  // field 17 / LevelCheckFactor
    std::int64_t LevelCheck = 0;
    double Experience = 0;           // field 18
    double ExperienceReversed = 0;   // field 19 reversed, as a number
    QString ExperienceCheck;         // field 19
    double NextLevelExperience = 0;  // field 20
    std::array<sw::TournamentPrize, 4> TournamentPrizes{};
    bool HasExplosive = false;
    QString ExplosiveSize;
    QString TicketStatus;
    bool HasRareLicence = false;
    bool HasShovel = false;
    std::int32_t StayHoursLeft = 0;
    std::int32_t Satiety = 0;
    std::int32_t Alcohol = 0;
    bool HasSmokehouse = false;
    QString CarClass;
    std::int32_t TripOfferPrice = 0;
    std::int32_t TripOfferDays = 0;
    QString TripOfferBase;
    QString TripOfferTransport;
    QString TripOfferText;
    std::int32_t TotalFishCaught = 0;
    std::int32_t TournamentCount = 0;
    QString TournamentHistory;
    std::array<std::int32_t, 4> LicenceHours{};
    QString ClubName;
    std::int32_t ClubLevel = 0;
    std::int32_t ClubValue = 0;
    std::int32_t ClubShopDiscount = 0;
    std::int32_t ClubTripDiscount = 0;
    QString ClubKey;
    std::int32_t TournamentWins = 0;
    std::int32_t WebLevel = 0;
    QString Version;        // field 68
    double FirstCheck = 0;  // field 69
    double SecondCheck = 0; // field 70
    QString ProfileName;    // field 71
};
inline constexpr int kPlayerRecordFields = 71;

// The texts of files 1 to 14 (the digit containers), built from the state. Throws
// SaveWriteError when a value cannot be saved; the state is never changed.
std::array<QString, 14> BuildSaveTexts(const sw::GameState& g);

// Readers. Each throws SaveFormatError when the text is not a file of its kind; the lists
// come back with element 0 in place (an empty entry, for rods and baits a new object).
PlayerRecord ParsePlayerRecord(const QString& text);
std::vector<HookedFish> ParseKeepnet(const QString& text);
std::vector<ClassSpin> ParseRods(const QString& text);
// The eleven lists that are skipped when their text is empty or "0" (then nullopt).
std::optional<std::vector<sw::OwnedHook>> ParseHooks(const QString& text);
std::optional<std::vector<sw::OwnedLine>> ParseLines(const QString& text);
std::optional<std::vector<ClassProfit>> ParseProfits(const QString& text);
std::optional<std::vector<sw::OwnedReel>> ParseReels(const QString& text);
std::optional<std::vector<sw::DrinkItem>> ParseDrinks(const QString& text);
std::optional<std::vector<sw::OwnedHouse>> ParseHouses(const QString& text);
std::optional<std::vector<sw::FoodItem>> ParseFood(const QString& text);
std::optional<std::vector<sw::OwnedPrikormka>> ParsePrikormkaBases(const QString& text);
std::optional<std::vector<sw::OwnedAromat>> ParseAromats(const QString& text);
std::optional<std::vector<sw::PrikormkaMix>> ParseMixes(const QString& text);
std::optional<std::vector<QString>> ParseEchoSounders(const QString& text);

}  // namespace SaveLoadGame
