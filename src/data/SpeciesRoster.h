#pragma once
// The species the game ships: every one has an entry in the species check table, and the
// three pairs below are two names of one fish whose data must yield one check value. The
// result site numbers its species by a fixed list of its own.
#include <QString>
#include <array>
#include <cstdint>

inline constexpr std::array<const char*, 84> kShippedSpecies = {
    "korushka", "amur", "beloglazka", "beluga", "bersh", "chebak", "chehon", "cherniy amur", "chir",
    "elec sibirsky", "elec", "ersh nosar", "ersh", "golavl", "golec", "goliy osman", "gorbusha",
    "gustera", "harius sibirsky", "harius", "karas gold", "karas", "karp goly", "karp zerkalny",
    "karp", "kizhuch", "koluchka", "kolushka", "krasnoperka", "lenok", "lesh vostochnosibirsky",
    "lesh", "lin", "muksun", "nalim", "nelma", "okun", "omul baikalsky", "omul",
    "osetr vostochnosibirsky", "osetr", "pelad", "peskar", "pizhyan", "plotva", "podleshik",
    "podust", "puzanok", "raduzhnaya forel", "rak", "rogatka", "rotan", "ruchevaya forel",
    "ryapushka", "rybec", "sazan", "sevanskaya forel", "sevruga", "shemaya", "ship", "shuka",
    "shuz", "sinec", "som amursky", "som", "sterlad sibirskaya", "sterlad", "sudak", "taimen",
    "taran", "tolstolobik", "tugun", "ugor", "ukleyka", "usach", "valek", "viun", "vobla",
    "vyrezub", "yaz", "zhereh", "bychok", "koleso", "ozernaya forel"};

struct SharedCheckPair {
    const char* first;
    const char* second;
};

inline constexpr std::array<SharedCheckPair, 3> kSharedCheckPairs = {{
    {"elec sibirsky", "elec"},
    {"koluchka", "kolushka"},
    {"omul baikalsky", "omul"},
}};

namespace GameFunc {

// Species number 1..84 of the result site's records table for a key "<species name>
// <system name>" (lower-cased first); 0 for any other key.
std::int32_t GetSpeciesNumber(const QString& key);

}  // namespace GameFunc
