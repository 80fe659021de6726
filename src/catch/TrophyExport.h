#pragma once
// Trophy export: one fish of the keepnet written as a line of 30 fields, with check values
// mixed in, into its own padded code file under \Export\. The game never reads it back.
#include <QString>
#include <cstdint>

struct HookedFish;

namespace sw {

// The two digits of an export pair lie in 1..ExportPairMaxDigit.
inline constexpr int ExportPairMaxDigit = 7;

struct ExportPair {
    int First = 1;
    int Second = 1;
    std::int32_t number() const { return First * 10 + Second; }
};

// Sum of the Windows-1251 codes of a text's characters.
std::int32_t CodeSum(const QString& text);

// The fields 2..30 need these inputs besides the fish; field 1 is `noise` (0..998).
QString TrophyExportLine(const HookedFish& fish, const ExportPair& pair, std::int32_t noise,
                         std::int32_t level, const QString& exportTag);
// "\Export\<system name> <weight> <MM>-<dd> <hh>-<mi>-<ss>.rcd" from the catch's date and
// time; empty when the system name, date or time could not safely name a file.
QString TrophyFileName(const HookedFish& fish);
// The bait's display name: "живец" for live bait, else the first catalogue bait of that
// system name, else the system name.
QString TrophyBaitName(const QString& baitSysName);

}  // namespace sw

namespace GameFunc {

enum class TrophyResult { Saved, NotFresh, Tapeworm, NoEntry, CannotName, WriteFailed };

// The keepnet window's "Сохранить в файл" for keepnet entry `entry`. Tells the player the
// outcome in every case but NoEntry.
TrophyResult ExportTrophy(std::int32_t entry);

}  // namespace GameFunc
