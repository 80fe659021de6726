// Damaged save files, at the level of the record texts and of the container bytes: the reader
// refuses them or reads them within bounds, and never crashes (the sanitizer build runs it).
#include <QFile>
#include <cmath>
#include <optional>
#include <random>

#include "data/Security.h"
#include "profiles/SaveFormat.h"
#include "profiles/SaveLoadGame.h"
#include "profiles/SaveRecords.h"
#include "state/GameState.h"
#include "support/SaveFixture.h"

using namespace saves;
using SaveLoadGame::LoadResult;

namespace {

// Characters that single-character damage draws from: both separators '#' and '@', digits, sign
// and point characters, a blank, the letters of the flag words and of the trailer, and CR LF.
const QString kPalette = QStringLiteral("#@0123456789-.+ xTrueFalsVersion\r\n");
// Replacement values for one whole field: past 64 bits, one past the 32-bit minimum, the 32-bit
// maximum, an exponent past double range, a negative zero, a fraction, and an empty field.
const QStringList kBigNumbers = {QStringLiteral("99999999999999999999"), QStringLiteral("-2147483649"),
                                 QStringLiteral("2147483647"), QStringLiteral("1e400"), QStringLiteral("-0"),
                                 QStringLiteral("0.5"), QStringLiteral("")};

// Applies one to four random edits to `t`. Each edit picks its positions from the length at that
// moment, so later edits see the text the earlier ones left. The same seed gives the same damage
// on every run.
QString damage(QString t, std::mt19937& rng) {
    const int ops = 1 + static_cast<int>(rng() % 4);
    for (int i = 0; i < ops; ++i) {
        const qsizetype n = t.size();
        // On an empty text every position is 0, which is the only place insert or truncate can use
        // there.
        const auto at = [&] { return n == 0 ? qsizetype{0} : static_cast<qsizetype>(rng() % static_cast<unsigned>(n)); };
        switch (rng() % 7) {
        case 0:
            // Only when the text has a character to overwrite, because indexing an empty QString
            // is out of range.
            if (n > 0) t[at()] = kPalette[static_cast<qsizetype>(rng() % kPalette.size())];
            break;
        // Removes one to five characters; QString::remove stops at the end of the text when fewer
        // are left.
        case 1: t.remove(at(), 1 + static_cast<qsizetype>(rng() % 5)); break;
        case 2: t.insert(at(), kPalette[static_cast<qsizetype>(rng() % kPalette.size())]); break;
        // Copies up to 40 characters from one random place to another. The two calls to at() pick
        // the source and the target independently, so a block can be duplicated in place or moved
        // elsewhere.
        case 3: {
            const qsizetype from = at();
            t.insert(at(), t.mid(from, 1 + static_cast<qsizetype>(rng() % 40)));
            break;
        }
        // Cuts the text at a random point, often dropping the trailer and later records.
        case 4: t.truncate(at()); break;
        case 5: {  // one field becomes an extreme number
            // Splits the text into records at '@' and then into fields at '#', so the extreme
            // value replaces exactly one field and every separator stays where it was.
            QStringList parts = t.split(u'@');
            QString& part = parts[static_cast<qsizetype>(rng() % static_cast<unsigned>(parts.size()))];
            QStringList fields = part.split(u'#');
            fields[static_cast<qsizetype>(rng() % static_cast<unsigned>(fields.size()))] =
                kBigNumbers[static_cast<qsizetype>(rng() % kBigNumbers.size())];
            part = fields.join(u'#');
            t = parts.join(u'@');
            break;
        }
        // Replaces the leading count with a number from -5 to 34 (rng() % 40 gives 0..39). Keeping
        // everything from the first '@' onward means the count and the entries can disagree in
        // either direction.
        default: t = QString::number(static_cast<int>(rng() % 40) - 5) + t.mid(t.indexOf(u'@')); break;
        }
    }
    return t;
}

// A list read from `text`: element 0 in place, and no more entries than the text has parts
// ("@" separated), so a damaged count can never make the reader invent entries.
template <typename T>
void expectListWithin(const std::vector<T>& list, const QString& text, int reservedParts) {
    // Element 0 must exist because the lists keep an unused slot at index 0.
    ASSERT_GE(list.size(), 1u);
    // Example: "2@@a@b@Version 1.5.8" has four '@', so five parts. With 3 reserved parts, at most
    // 2 entries may be read.
    const auto parts = static_cast<std::size_t>(text.count(u'@')) + 1;
    // The ternary prevents unsigned underflow when the damage left fewer parts than the reserved
    // ones.
    EXPECT_LE(list.size() - 1, parts > static_cast<std::size_t>(reservedParts) ? parts - reservedParts : 0)
        << text.left(200).toStdString();
}
template <typename T>
void expectListWithin(const std::optional<std::vector<T>>& list, const QString& text, int reservedParts) {
    // A reader that returns no list has nothing to bound.
    if (list) expectListWithin(*list, text, reservedParts);
}

// Every number of a player record that was read is a finite value.
void expectRecordWithin(const SaveLoadGame::PlayerRecord& p) {
    for (const double v : {p.MoneyA, p.MoneyB, p.LevelA, p.LevelB, p.Experience, p.ExperienceReversed,
                           p.NextLevelExperience, p.FirstCheck, p.SecondCheck})
        EXPECT_TRUE(std::isfinite(v)) << v;
    // The bound stays below 2^53, inside the range where a double holds every integer exactly.
    EXPECT_TRUE(p.LevelCheck > -9.0e15 && p.LevelCheck < 9.0e15);
}

// Runs the reader of file `f` over a text: it refuses the text with its own error, or gives
// back values within the bounds above. Returns whether it refused.
bool parse(int f, const QString& text) {
    using namespace SaveLoadGame;
    // Only SaveFormatError counts as a refusal. Any other exception leaves the test and fails it,
    // so a crash-like error cannot pass as a refusal.
    try {
        switch (f) {
        case VarSav: expectRecordWithin(ParsePlayerRecord(text)); break;
        case FshSav: expectListWithin(ParseKeepnet(text), text, 3); break;  // count, reserved, trailer
        case SpnSav: expectListWithin(ParseRods(text), text, 2); break;
        case HooSav: expectListWithin(ParseHooks(text), text, 2); break;
        case LskSav: expectListWithin(ParseLines(text), text, 2); break;
        case PrfSav: expectListWithin(ParseProfits(text), text, 2); break;
        case AksSav: expectListWithin(ParseReels(text), text, 2); break;
        case AlcSav: expectListWithin(ParseDrinks(text), text, 2); break;
        case NdvSav: expectListWithin(ParseHouses(text), text, 2); break;
        case EatSav: expectListWithin(ParseFood(text), text, 2); break;
        case PrkSav: expectListWithin(ParsePrikormkaBases(text), text, 2); break;
        case AroSav: expectListWithin(ParseAromats(text), text, 2); break;
        case RprSav: expectListWithin(ParseMixes(text), text, 2); break;
        // Every index past the named files goes to the echo-sounder reader.
        default: expectListWithin(ParseEchoSounders(text), text, 3); break;  // count, last name, trailer
        }
    } catch (const SaveFormatError&) {
        // A refusal skips the bound checks, because a refused text gives no values to check.
        return true;
    }
    return false;
}

template <typename T>
void expectListShape(const std::vector<T>& list, std::int32_t count, const char* name) {
    // A negative count would turn into a huge size_t in the next comparison.
    EXPECT_GE(count, 0) << name;
    // The list holds count entries after the unused slot at index 0.
    EXPECT_EQ(list.size(), static_cast<std::size_t>(count) + 1) << name;
}

// Whatever a load did, the lists keep their convention and every position names an entry.
void expectSoundState(const sw::GameState& g) {
    expectListShape(g.UlovFish, g.UlovCount, "UlovFish");
    expectListShape(g.Spins, g.SpinCount, "Spins");
    expectListShape(g.Hooks, g.HookCount, "Hooks");
    expectListShape(g.Lines, g.LineCount, "Lines");
    expectListShape(g.Profits, g.ProfitCount, "Profits");
    expectListShape(g.Reels, g.ReelCount, "Reels");
    expectListShape(g.DrinkStock, g.DrinkStockCount, "DrinkStock");
    expectListShape(g.Houses, g.HouseCount, "Houses");
    expectListShape(g.FoodStock, g.FoodStockCount, "FoodStock");
    expectListShape(g.PrikormkaBases, g.PrikormkaBaseCount, "PrikormkaBases");
    expectListShape(g.Aromats, g.AromatCount, "Aromats");
    expectListShape(g.PrikormkaMixes, g.PrikormkaMixCount, "PrikormkaMixes");
    expectListShape(g.EchoSounders, g.EchoSounderCount, "EchoSounders");
    // Each rod's positions may be 0 or any index 1..count of their list. Anything else would index
    // past the list.
    for (std::size_t k = 1; k < g.Spins.size(); ++k) {
        const ClassSpin& r = g.Spins[k];
        EXPECT_TRUE(r.IndexHook >= 0 && r.IndexHook <= g.HookCount);
        EXPECT_TRUE(r.IndexLeska >= 0 && r.IndexLeska <= g.LineCount);
        EXPECT_TRUE(r.IndexProfit >= 0 && r.IndexProfit <= g.ProfitCount);
        EXPECT_TRUE(r.IndexKat >= 0 && r.IndexKat <= g.ReelCount);
    }
    EXPECT_TRUE(g.CurEchoSounder >= 0 && g.CurEchoSounder <= g.EchoSounderCount);
    EXPECT_TRUE(g.CurPrikormkaMix >= 0 && g.CurPrikormkaMix <= g.PrikormkaMixCount);
}

// Adds nothing to the save fixture. It only gives these tests their own suite name.
class SaveFuzz : public SaveTest {};

TEST_F(SaveFuzz, DamagedRecordTextsAreRefusedOrReadWithinBounds) {
    FillRichState(sw::gs());
    const auto texts = SaveLoadGame::BuildSaveTexts(sw::gs());
    // The undamaged texts must all be read without refusal; otherwise every refusal below would
    // prove nothing.
    for (std::size_t f = 0; f < texts.size(); ++f) EXPECT_FALSE(parse(static_cast<int>(f), texts[f])) << f;
    std::mt19937 rng(20261214);
    int refused = 0;
    // Picks a file at random each round. Stopping at the first failure keeps the output down to
    // one damaged text.
    for (int i = 0; i < 4000; ++i) {
        const int f = static_cast<int>(rng() % texts.size());
        if (parse(f, damage(texts[static_cast<std::size_t>(f)], rng))) ++refused;
        if (HasFailure()) break;
    }
    // Both ways out are taken: damage the reader must refuse, and damage it reads past.
    EXPECT_GT(refused, 0);
    // A result of 4000 would mean every damaged text was refused, and the within-bounds checks
    // would never run.
    EXPECT_LT(refused, 4000);
}

TEST_F(SaveFuzz, DamagedFilesNeverCrashTheLoadOrLeaveAnUnsoundState) {
    FillRichState(sw::gs());
    const auto texts = SaveLoadGame::BuildSaveTexts(sw::gs());
    std::mt19937 rng(7);
    // The container bytes of each undamaged file, used to restore that file after each round so
    // every load sees exactly one damaged file.
    std::vector<QByteArray> good;
    for (std::size_t f = 0; f < texts.size(); ++f) {
        writeText(SaveLoadGame::SaveFileName(static_cast<int>(f)), texts[f]);
        QFile file(profilePath(SaveLoadGame::SaveFileName(static_cast<int>(f))));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        good.push_back(file.readAll());
    }
    int loaded = 0;
    for (int i = 0; i < 150; ++i) {
        SCOPED_TRACE(i);
        const int f = static_cast<int>(rng() % texts.size());
        const QString path = profilePath(SaveLoadGame::SaveFileName(f));
        // Even rounds damage the record text and let writeText wrap it in a well-formed container.
        // Odd rounds damage the container bytes themselves.
        if (i % 2 == 0) {
            writeText(SaveLoadGame::SaveFileName(f), damage(texts[static_cast<std::size_t>(f)], rng));
        } else {  // the container itself: bytes flipped, cut off or added
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            QByteArray bytes = file.readAll();
            file.close();
            switch (rng() % 3) {
            case 0:
                // Overwrites three random bytes, which may be the same byte more than once.
                for (int k = 0; k < 3; ++k) bytes[static_cast<qsizetype>(rng() % bytes.size())] = static_cast<char>(rng());
                break;
            // Keeps 0 to size-1 bytes, so the file always loses at least its last byte.
            case 1: bytes.truncate(static_cast<qsizetype>(rng() % bytes.size())); break;
            // Appends 1 to 9 copies of a single random byte.
            default: bytes.append(QByteArray(static_cast<qsizetype>(1 + rng() % 9), static_cast<char>(rng()))); break;
            }
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        // Each load starts from the start-up state, so nothing carries over from the previous
        // round.
        sw::resetGameState();
        enterProfile();
        const LoadResult r = SaveLoadGame::LoadGame();
        if (r == LoadResult::Loaded) ++loaded;
        expectSoundState(sw::gs());
        // A load that did not finish must block later saves, so the state it left half-read cannot
        // overwrite the good files.
        if (r != LoadResult::Loaded) {
            EXPECT_TRUE(sw::saveState().SaveBlocked);
        }
        // Puts back the good bytes even when the load succeeded, so the next round damages a clean
        // set.
        QFile restore(path);
        ASSERT_TRUE(restore.open(QIODevice::WriteOnly | QIODevice::Truncate));
        restore.write(good[static_cast<std::size_t>(f)]);
        if (HasFailure()) break;
    }
    // Some damage lands in places the reader takes leniently or never reads.
    EXPECT_GT(loaded, 0);
}

}  // namespace
