#pragma once
// The player's own part of the game state: identity, money, clock, needs and progress.
#include <QString>
#include <cstdint>

namespace sw {

// The fixed factor of the level's shadow copy (LevelCheck = Level x LevelCheckFactor).
inline constexpr std::int64_t LevelCheckFactor = 7919;

// Every change of the player's money goes through these two: they write Money and announce
// moneyChanged(), so whatever window shows the sum follows every rule that changes it. setMoney
// writes the value as it is given (a saved game's sum comes back to the cent); addMoney adds a
// payment (negative for a price). Nothing is announced when the sum stays what it was.
void setMoney(double value);
void addMoney(double amount);

// The player's money: read as a double wherever a sum is wanted (player.Money < price), written
// by setMoney alone. It has no assignment, no compound assignment and no reference to its
// double, so a write that would skip the announcement does not compile (tests/state/MoneyTest.cpp
// holds the forms it refuses).
class Purse {
public:
    Purse() = default;
    Purse(const Purse&) = default;
    Purse& operator=(const Purse&) = delete;
    Purse& operator=(Purse&&) = delete;
    ~Purse() = default;

    // By value: a reference would be a way to write the sum past setMoney.
    operator double() const { return value_; }

private:
    friend void setMoney(double value);
    double value_ = 0.0;
};

struct PlayerState {
    QString PlayerName;
    QString ProfileName;
    Purse Money;

    std::int32_t GameHour = 0;
    std::int32_t GameMinute = 0;
    QString WeekDayName;

    // The current base: its folder under \Data\Maps\ ("home" when at home) and its name.
    QString MapFolder;
    QString BaseName;
    bool AtLocation = false;

    std::int32_t Alcohol = 0;
    std::int32_t Satiety = 0;

    std::int32_t Level = 1;
    std::int64_t Experience = 0;
    std::int64_t NextLevelExperience = 1000;
    std::int64_t LevelCheck = 0;
    QString ExperienceCheck = QStringLiteral("0");

    bool HasNewspaper = false;
    bool IsOnline = false;
    bool WebFeedOn = false;
};

PlayerState& playerState();

// Key codes of the fishing screen (fixed defaults, set at start-up).
struct KeyState {
    std::int32_t KeyPodsechka = 0;
    std::int32_t KeyProvodka = 0;
    std::int32_t KeyPodtyazhka = 0;
    std::int32_t KeyPodsak = 0;
    std::int32_t KeyPrikormka = 0;
    std::int32_t KeyEchoSounder = 0;
};

KeyState& keyState();

}  // namespace sw
