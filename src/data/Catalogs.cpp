#include "data/Catalogs.h"

#include <QHash>
#include <QStringList>
#include <optional>

#include "data/DataFields.h"
#include "data/Security.h"
#include "state/CatalogState.h"

namespace LoadResurse {
namespace {

using sw::LineReader;
namespace fields = sw::fields;

constexpr int kProfitLines = 500;
constexpr int kTackleLines = 100;
constexpr int kProvisionLines = 100;
constexpr int kLicenceLines = 3;

// Grows a table to hold entry `count` (entry 0 stays empty) and returns that entry.
template <class T>
T& append(std::vector<T>& table, std::int32_t& count) {
    ++count;
    table.resize(static_cast<std::size_t>(count) + 1);
    return table[static_cast<std::size_t>(count)];
}

// The common loop of the limited catalogues: at most `limit` lines, `marker` ends the list,
// any other line is one entry. Running out of lines before either is a fault.
template <class F>
void readList(LineReader& in, int limit, const QString& marker, F&& entry) {
    for (int i = 0; i < limit; ++i) {
        const QString line = in.next();
        if (line == marker) return;
        entry(line);
    }
}

// The Russian names a rod, hook or reel line may carry after its listed fields. They live beside
// the tables, which keep the game's record layout: the names stand for the table they were read
// with and are forgotten as soon as the table holds other items.
class Titles {
public:
    template <class Row>
    void remember(const std::vector<Row>& table, const QHash<QString, QString>& read) {
        const QStringList now = keysOf(table);
        QStringList shown;
        for (const QString& k : now) shown << read.value(k);
        // Rows that were there before this read keep the names read with them.
        for (qsizetype i = 0; i < now.size() && i < keys_.size(); ++i)
            if (keys_[i] == now[i] && !read.contains(now[i])) shown[i] = shown_[i];
        keys_ = now;
        shown_ = shown;
    }
    template <class Row>
    std::optional<QString> of(const std::vector<Row>& table, const QString& name) const {
        if (keys_.isEmpty() || keysOf(table) != keys_) return std::nullopt;
        const qsizetype i = keys_.indexOf(name);
        if (i < 0 || shown_[i].isEmpty()) return std::nullopt;
        return shown_[i];
    }

private:
    template <class Row>
    static QStringList keysOf(const std::vector<Row>& table) {
        QStringList k;
        for (std::size_t i = 1; i < table.size(); ++i) k << table[i].Name;
        return k;
    }
    QStringList keys_, shown_;
};

Titles& rodTitles() {
    static Titles t;
    return t;
}
Titles& hookTitles() {
    static Titles t;
    return t;
}
Titles& reelTitles() {
    static Titles t;
    return t;
}

// A scrambled catalogue decoded in memory: no plain copy ever touches the disk.
LineReader container(const QString& path) {
    return LineReader(path, Security::ReadDigitFileRequired(path));
}

}  // namespace

void ParseProfitCatalog(LineReader& in, sw::CatalogState& t) {
    readList(in, kProfitLines, QStringLiteral("!end"), [&](const QString& line) {
        const QStringList f = fields::split(in, line, 7);
        ClassProfit& p = append(t.ProfitCatalog, t.ProfitCatalogCount);
        p.ProfitImya = f[0];
        p.ProfitSysName = f[1];
        p.ProfitKolvo = fields::whole(in, f, 2);
        p.ProfitCena = fields::whole(in, f, 3);
        p.ProfitQuality = fields::whole(in, f, 4);
        p.ProfitType = f[5];
        p.ProfitSubType = f[6];
    });
}

void ParseRodCatalog(LineReader& in, sw::CatalogState& t) {
    QHash<QString, QString> shown;
    readList(in, kTackleLines, QStringLiteral("!end>"), [&](const QString& line) {
        const QStringList f = fields::split(in, line, 3);
        sw::CatalogRod& r = append(t.RodCatalog, t.RodCatalogCount);
        r.Name = f[0];
        r.LoadRating = fields::whole(in, f, 1);
        r.Price = fields::whole(in, f, 2);
        shown.insert(r.Name, f.value(3));
    });
    rodTitles().remember(t.RodCatalog, shown);
}

void ParseLineCatalog(LineReader& in, sw::CatalogState& t) {
    readList(in, kTackleLines, QStringLiteral("!end>"), [&](const QString& line) {
        const QStringList f = fields::split(in, line, 3);
        sw::CatalogLine& l = append(t.LineCatalog, t.LineCatalogCount);
        l.Strength = fields::whole(in, f, 0);
        l.Price = fields::whole(in, f, 1);
        l.Length = fields::whole(in, f, 2);
    });
}

void ParseHookCatalog(LineReader& in, sw::CatalogState& t) {
    QHash<QString, QString> shown;
    readList(in, kTackleLines, QStringLiteral("!end"), [&](const QString& line) {
        const QStringList f = fields::split(in, line, 4);
        sw::CatalogHook& h = append(t.HookCatalog, t.HookCatalogCount);
        h.Name = f[0];
        h.Price = fields::whole(in, f, 1);
        h.Quality = fields::whole(in, f, 2);
        h.Pieces = fields::whole(in, f, 3);
        shown.insert(h.Name, f.value(4));
    });
    hookTitles().remember(t.HookCatalog, shown);
}

void ParseReelCatalog(LineReader& in, sw::CatalogState& t) {
    QHash<QString, QString> shown;
    readList(in, kTackleLines, QStringLiteral("!end"), [&](const QString& line) {
        const QStringList f = fields::split(in, line, 6);
        sw::CatalogReel& r = append(t.ReelCatalog, t.ReelCatalogCount);
        r.Name = f[0];
        // The file gives the second reel value before the first.
        r.ShownValue = fields::whole(in, f, 1);
        r.SpareValue = fields::whole(in, f, 2);
        r.Price = fields::whole(in, f, 3);
        r.Quality = fields::whole(in, f, 4);
        r.Resource = fields::whole(in, f, 5);
        shown.insert(r.Name, f.value(6));
    });
    reelTitles().remember(t.ReelCatalog, shown);
}

void ParseAromatCatalog(LineReader& in, sw::CatalogState& t) {
    // No end marker and no limit: every line up to the end of the text is an aroma.
    while (!in.atEnd()) {
        const QStringList f = fields::split(in, in.next(), 4);
        sw::CatalogAromat& a = append(t.AromatCatalog, t.AromatCatalogCount);
        a.Name = f[0];
        a.Picture = f[1];
        a.Uses = fields::whole(in, f, 2);
        a.Price = fields::whole(in, f, 3);
    }
}

void ParseFoodCatalog(LineReader& in, sw::CatalogState& t) {
    readList(in, kProvisionLines, QStringLiteral("!end"), [&](const QString& line) {
        const QStringList f = fields::split(in, line, 6);
        sw::FoodItem& food = append(t.FoodCatalog, t.FoodCatalogCount);
        food.Picture = f[0];
        food.Name = f[1];
        food.Satiety = fields::whole(in, f, 2);
        food.Portions = fields::whole(in, f, 3);
        food.Price = fields::whole(in, f, 4);
        food.ExtraValue = fields::whole(in, f, 5);
    });
}

void ParseDrinkCatalog(LineReader& in, sw::CatalogState& t) {
    readList(in, kProvisionLines, QStringLiteral("!end"), [&](const QString& line) {
        const QStringList f = fields::split(in, line, 5);
        sw::DrinkItem& d = append(t.DrinkCatalog, t.DrinkCatalogCount);
        d.Picture = f[0];
        d.Name = f[1];
        d.Strength = fields::whole(in, f, 2);
        d.Portions = fields::whole(in, f, 3);
        d.Price = fields::whole(in, f, 4);
    });
}

void ParseLicenceCatalog(LineReader& in, sw::CatalogState& t) {
    for (int k = 1; k <= kLicenceLines; ++k) {
        const QString line = in.next();
        if (line == u"!end") return;
        // Field 1 must be there although nothing reads it.
        const QStringList f = fields::split(in, line, 7);
        sw::FishingLicence& l = t.Licences[static_cast<std::size_t>(k)];
        l.Name = f[0];
        l.FishList = f[2];
        l.Description = f[3];
        l.MinLevel = fields::whole(in, f, 4);
        l.Days = fields::whole(in, f, 5);
        l.Price = fields::whole(in, f, 6);
    }
}

void ReadProfitCatalog() {
    LineReader in = container(QStringLiteral("\\Data\\Dev\\nsd.cfg"));
    ParseProfitCatalog(in, sw::catalogState());
}

void ReadAromatCatalog() {
    // A missing aroma catalogue reads as the empty text: the shop then has no aromas.
    const QString path = QStringLiteral("\\Data\\Dev\\prk.cfg");
    LineReader in(path, Security::ReadDigitFile(path));
    ParseAromatCatalog(in, sw::catalogState());
}

void ReadRodCatalog() {
    LineReader in = container(QStringLiteral("\\Data\\Dev\\spn.cfg"));
    ParseRodCatalog(in, sw::catalogState());
}

void ReadLineCatalog() {
    LineReader in = container(QStringLiteral("\\Data\\Dev\\lsk.cfg"));
    ParseLineCatalog(in, sw::catalogState());
}

void ReadHookCatalog() {
    LineReader in = container(QStringLiteral("\\Data\\Dev\\hks.cfg"));
    ParseHookCatalog(in, sw::catalogState());
}

void ReadReelCatalog() {
    LineReader in = container(QStringLiteral("\\Data\\Dev\\rol.cfg"));
    ParseReelCatalog(in, sw::catalogState());
}

void ReadDrinkCatalog() {
    LineReader in = container(QStringLiteral("\\Data\\Dev\\alc.cfg"));
    ParseDrinkCatalog(in, sw::catalogState());
}

void ReadFoodCatalog() {
    LineReader in = container(QStringLiteral("\\Data\\Dev\\eat.cfg"));
    ParseFoodCatalog(in, sw::catalogState());
}

void ReadLicenceCatalog() {
    LineReader in = container(QStringLiteral("\\Data\\Dev\\lcn.cfg"));
    ParseLicenceCatalog(in, sw::catalogState());
}

}  // namespace LoadResurse

namespace sw {

QString RodTitle(const QString& name) { return LoadResurse::rodTitles().of(catalogState().RodCatalog, name).value_or(name); }
QString HookTitle(const QString& name) { return KnownHookTitle(name).value_or(name); }
QString ReelTitle(const QString& name) { return KnownReelTitle(name).value_or(name); }

std::optional<QString> KnownHookTitle(const QString& name) {
    return LoadResurse::hookTitles().of(catalogState().HookCatalog, name);
}
std::optional<QString> KnownReelTitle(const QString& name) {
    return LoadResurse::reelTitles().of(catalogState().ReelCatalog, name);
}

}  // namespace sw
