#pragma once
// Readers of the shop catalogues (nsd, spn, lsk, hks, rol, prk) and of the provisions and
// licence catalogues (eat, alc, lcn). All nine files are digit containers under \Data\Dev\;
// each is decoded in memory and parsed line by line, so a fault names the file and the line.
#include <QString>
#include <QStringView>
#include <optional>

#include "platform/TextFile.h"
#include "state/CatalogState.h"

namespace LoadResurse {

void ReadProfitCatalog();   // \Data\Dev\nsd.cfg -> ProfitCatalog
void ReadAromatCatalog();   // \Data\Dev\prk.cfg -> AromatCatalog
void ReadRodCatalog();      // \Data\Dev\spn.cfg -> RodCatalog
void ReadLineCatalog();     // \Data\Dev\lsk.cfg -> LineCatalog
void ReadHookCatalog();     // \Data\Dev\hks.cfg -> HookCatalog
void ReadReelCatalog();     // \Data\Dev\rol.cfg -> ReelCatalog
void ReadDrinkCatalog();    // \Data\Dev\alc.cfg -> DrinkCatalog
void ReadFoodCatalog();     // \Data\Dev\eat.cfg -> FoodCatalog
void ReadLicenceCatalog();  // \Data\Dev\lcn.cfg -> Licences 1..3

// The parsers behind the readers: they append to `t` from decoded text. The data check of
// the build runs them on the plain sources.
void ParseProfitCatalog(sw::LineReader& in, sw::CatalogState& t);
void ParseAromatCatalog(sw::LineReader& in, sw::CatalogState& t);
void ParseRodCatalog(sw::LineReader& in, sw::CatalogState& t);
void ParseLineCatalog(sw::LineReader& in, sw::CatalogState& t);
void ParseHookCatalog(sw::LineReader& in, sw::CatalogState& t);
void ParseReelCatalog(sw::LineReader& in, sw::CatalogState& t);
void ParseDrinkCatalog(sw::LineReader& in, sw::CatalogState& t);
void ParseFoodCatalog(sw::LineReader& in, sw::CatalogState& t);
void ParseLicenceCatalog(sw::LineReader& in, sw::CatalogState& t);

}  // namespace LoadResurse

namespace sw {

// The name a player reads for a rod, hook or reel: the catalogue's Russian name of the item
// whose key is `name`, or `name` itself when the catalogue gives none.
QString RodTitle(const QString& name);
QString HookTitle(const QString& name);
QString ReelTitle(const QString& name);
// The catalogue's Russian name of a hook or reel, or nothing when it gives none: the key of an
// item this game does not sell, or a catalogue line without its name.
std::optional<QString> KnownHookTitle(const QString& name);
std::optional<QString> KnownReelTitle(const QString& name);

// The rare-species licence is sold besides the three of lcn.cfg (travel/Licences.h). Wherever
// the game names it, it is "лицензия " and these words; text 307, its purchase, names it so too
// (the data check holds the language file to it, and the three licences' names clear of it).
inline constexpr QStringView kRareLicenceWords = u"на отлов редких видов рыб";

}  // namespace sw
