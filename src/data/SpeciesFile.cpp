/*
 * Reads one species description from a LineReader into a ClassFish and its SpeciesPrefs.
 * ReadSpeciesFile takes line after line until the end line: a line that starts with a key of kKeys
 * fills a field, one of three opening markers hands the following lines to a section reader, and
 * any other line is skipped. Numbers go through SpeciesNumber, a lenient reader that rounds to 32
 * bits, and a number it rejects is reported through in.fail. The main loop and the bait and
 * pattern sections each stop after a fixed count of lines.
 */
#include "data/SpeciesFile.h"

#include <cmath>
#include <limits>
#include <string>

namespace sw {
namespace {

// Lines the main loop reads; each section call counts as one line, however many it reads itself.
constexpr int kLineBudget = 1000;
// The most lines one bait or pattern section reads; if its marker has not come by then, the main
// loop treats the rest as ordinary lines.
constexpr int kSectionLimit = 100;

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }
bool isAsciiDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

// Removes leading and trailing spaces (tabs are kept, as the game's trim does).
QString trimSpaces(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == u' ') ++b;
    while (e > b && s[e - 1] == u' ') --e;
    return s.mid(b, e - b);
}

std::int32_t number(LineReader& in, const QString& text) {
    const auto v = SpeciesNumber(text);
    if (!v) in.fail(QStringLiteral("число \"%1\" вне допустимых пределов").arg(text));
    return *v;
}

// Value of a key line: every "<key>:" removed, then the spaces around trimmed.
QString keyValue(const QString& line, const QString& key) {
    // Removes the key with its colon wherever it stands, not only at the start: "name: name:Pike"
    // gives "Pike". A key line without the colon keeps the key inside its value.
    QString v = line;
    v.remove(key + u':', Qt::CaseSensitive);
    return trimSpaces(v);
}

void readBaitSection(LineReader& in, SpeciesPrefs& prefs) {
    for (int n = 0; n < kSectionLimit; ++n) {
        const QString line = in.next();
        if (line == u"nsd!>") return;
        // Parts past the third are ignored: "worm:40:live" gives bait worm, percent 40, type live.
        const QStringList parts = line.split(u':');
        if (parts.size() < 3)
            in.fail(QStringLiteral("в строке наживки нужны название, процент и тип"));
        SpeciesBait bait;
        bait.NasadkaName = parts[0];
        bait.NasadkaPercent = number(in, parts[1]);
        bait.NasadkaType = parts[2];
        prefs.NasadkaList.push_back(bait);
        prefs.NasadkaListCount += 1;
    }
}

void readPatternSection(LineReader& in, SpeciesPrefs& prefs) {
    for (int n = 0; n < kSectionLimit; ++n) {
        const QString line = in.next();
        if (line == u"!bit>") return;
        prefs.PatternList.append(line);
        prefs.PatternListCount += 1;
    }
}

void readGroundbaitSection(LineReader& in, SpeciesPrefs& prefs) {
    QString line = in.next();
    // Either line may be the closing marker, which leaves that list and the one after it empty.
    if (line == u"!pr>") return;
    // An empty line still adds one entry, the empty name, since split keeps empty parts.
    for (const QString& part : line.split(u':')) {
        prefs.OsnovaList.append(part);
        prefs.OsnovaListCount += 1;
    }
    line = in.next();
    if (line == u"!pr>") return;
    for (const QString& part : line.split(u':')) {
        prefs.AromatList.append(part);
        prefs.AromatListCount += 1;
    }
    // The closing marker after the aroma line is skipped as an ordinary line.
}

// "favourite depth:bottom-70:center-20:top-10": three label-value pairs, bottom first.
void readFavouriteDepth(LineReader& in, const QString& value, ClassFish& fish) {
    // The key is already removed from the value. Parts past the third are ignored, and the labels
    // are never checked, so position alone picks the layer.
    const QStringList parts = value.split(u':');
    if (parts.size() < 3)
        in.fail(QStringLiteral("у любимой глубины должно быть три слоя"));
    std::int32_t* targets[3] = {&fish.FishFavGlubinaBot, &fish.FishFavGlubinaCen, &fish.FishFavGlubinaTop};
    for (int i = 0; i < 3; ++i) {
        // Only the piece after the first '-' is read: "bottom--5" splits into "bottom", "" and
        // "5", and the empty piece reads as 0.
        const QStringList pieces = parts[i].split(u'-');
        if (pieces.size() < 2)
            in.fail(QStringLiteral("в слое любимой глубины нужны метка, \"-\" и число"));
        *targets[i] = number(in, pieces[1]);
    }
}

enum class Key {
    SystemName, Name, MaxVes, MinVes, MaxGlubina, MinGlubina, FavGlubina, Filter, Status,
    Sila, Vinoslivost, Accuratnost, DayActive, NightActive, Cena, Stavka, ProcOcenka, Power,
    Experience, ExpRate, CaughtName
};

struct KeyEntry {
    const char16_t* text;
    Key key;
};

// In the order lines are tested: the first key a line begins with wins.
constexpr KeyEntry kKeys[] = {
    {u"system name", Key::SystemName},   {u"name", Key::Name},
    {u"maximal weight", Key::MaxVes},    {u"minimal weight", Key::MinVes},
    {u"maximal depth", Key::MaxGlubina}, {u"minimal depth", Key::MinGlubina},
    {u"favourite depth", Key::FavGlubina}, {u"filter", Key::Filter},
    {u"status", Key::Status},            {u"force", Key::Sila},
    {u"endurance", Key::Vinoslivost},    {u"accuracy", Key::Accuratnost},
    {u"day activity", Key::DayActive},   {u"night activity", Key::NightActive},
    {u"price", Key::Cena},               {u"rate", Key::Stavka},
    {u"valuable weight", Key::ProcOcenka}, {u"power", Key::Power},
    {u"experience", Key::Experience},    {u"exp rate", Key::ExpRate},
    // Not a key of the species' design: the name after «поймал», for the catch lines.
    {u"caught name", Key::CaughtName},
};

// Null for the four keys that hold no number; ReadSpeciesFile handles those before its default
// case, so the null is never dereferenced.
std::int32_t* numberMember(ClassFish& f, Key k) {
    switch (k) {
        case Key::MaxVes: return &f.FishMaxVes;
        case Key::MinVes: return &f.FishMinVes;
        case Key::MaxGlubina: return &f.FishMaxGlubina;
        case Key::MinGlubina: return &f.FishMinGlubina;
        case Key::Filter: return &f.FishFilter;
        case Key::Status: return &f.FishStatus;
        case Key::Sila: return &f.FishSila;
        case Key::Vinoslivost: return &f.FishVinoslivost;
        case Key::Accuratnost: return &f.FishAccuratnost;
        case Key::DayActive: return &f.FishDayActive;
        case Key::NightActive: return &f.FishNightActive;
        case Key::Cena: return &f.FishCena;
        case Key::Stavka: return &f.FishStavka;
        case Key::ProcOcenka: return &f.FishProcOcenka;
        case Key::Power: return &f.FishPower;
        case Key::Experience: return &f.FishExperience;
        case Key::ExpRate: return &f.FishExpRate;
        default: return nullptr;
    }
}

}  // namespace

std::optional<std::int32_t> SpeciesNumber(const QString& text) {
    std::string num;
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Spaces, tabs and line breaks are skipped before the number and between its characters: " 1
    // 2.5" reads as 12.5.
    auto skipBlanks = [&] { while (i < n && isBlank(text[i])) ++i; };
    skipBlanks();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) num += static_cast<char>(text[i++].unicode());
    bool digits = false, point = false;
    for (;; ++i) {
        skipBlanks();
        if (i >= n) break;
        const QChar c = text[i];
        if (isAsciiDigit(c)) {
            num += static_cast<char>(c.unicode());
            digits = true;
        } else if (c == u'.' && !point) {
            num += '.';
            point = true;
        } else {
            break;
        }
    }
    // No digit at all, as in "", "-" or ".", gives 0 rather than no value.
    if (!digits) return 0;
    skipBlanks();
    // D or d marks an exponent just as E does: "5d2" reads as 500. An exponent letter without
    // digits is dropped, so "5e" reads as 5.
    if (i < n && (text[i] == u'e' || text[i] == u'E' || text[i] == u'd' || text[i] == u'D')) {
        std::string exp = "e";
        ++i;
        skipBlanks();
        if (i < n && (text[i] == u'+' || text[i] == u'-')) exp += static_cast<char>(text[i++].unicode());
        bool expDigits = false;
        for (;; ++i) {
            skipBlanks();
            if (i >= n || !isAsciiDigit(text[i])) break;
            exp += static_cast<char>(text[i].unicode());
            expDigits = true;
        }
        if (expDigits) num += exp;
    }
    const double v = std::strtod(num.c_str(), nullptr);
    if (!std::isfinite(v)) return std::nullopt;
    const double r = std::nearbyint(v);  // default rounding mode: halves to even
    // "2.5" rounds to 2 and "3.5" to 4; an infinite value such as "1e999", or a rounded value
    // beyond the int32 range, gives no value.
    if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}

void ReadSpeciesFile(LineReader& in, ClassFish& fish, SpeciesPrefs& prefs, const SpeciesFileEvents& events) {
    // The sections read inside one iteration, so more than 1000 lines can be taken in all;
    // reaching the budget returns just as the end line does.
    for (int budget = 0; budget < kLineBudget; ++budget) {
        const QString line = in.next();
        // The end line must match exactly, with no spaces around it.
        if (line == QStringView(kSpeciesEndLine)) return;

        const KeyEntry* found = nullptr;
        for (const KeyEntry& k : kKeys) {
            // Case-sensitive and from the first character, so a line with a leading space or tab
            // is no key line and is skipped.
            if (line.startsWith(QStringView(k.text))) {
                found = &k;
                break;
            }
        }
        if (found) {
            const QString value = keyValue(line, QString::fromUtf16(found->text));
            switch (found->key) {
                case Key::SystemName:
                    fish.SysName = value;
                    if (events.onSystemName) events.onSystemName(value);
                    break;
                case Key::Name:
                    fish.FishName = value;
                    if (events.onName) events.onName(value);
                    break;
                case Key::FavGlubina:
                    readFavouriteDepth(in, value, fish);
                    break;
                case Key::CaughtName:
                    fish.FishCaughtName = value;
                    break;
                default:
                    *numberMember(fish, found->key) = number(in, value);
                    break;
            }
            continue;
        }
        if (line == u"<!nsd") readBaitSection(in, prefs);
        else if (line == u"<!bit") readPatternSection(in, prefs);
        else if (line == u"<!pr") readGroundbaitSection(in, prefs);
        // Any other line (empty, comment, stray marker, unknown key) is skipped.
    }
}

}  // namespace sw
