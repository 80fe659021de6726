// Trophy export: the file name, the line and the refusals.
#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>

#include "CatchFixture.h"
#include "catch/TrophyExport.h"
#include "data/Security.h"
#include "state/CatalogState.h"
#include "state/ConfigState.h"
#include "state/KeepnetState.h"

namespace catchtest {
namespace {

class TrophyExport : public CatchFixture {
protected:
    // Decodes a padded code file: decoys (14..29) dropped, the trailer (256..271) ends it.
    QString decodeFile(const QString& relative) const {
        QFile f(folder.abs(relative));
        // A missing file yields a marker text, so the later checks fail on the content rather than
        // on an unopened file.
        if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<missing>");
        const QByteArray bytes = f.readAll();
        QString out;
        // Reads the file as little-endian 32-bit words, and a tail shorter than four bytes is
        // ignored. Each word minus the offset splits into m, its hundred-millions digit, and a
        // code v: the last four decimal digits divided by 10 - m, less one. For example, a body of
        // 200000800 gives m = 2 and v = 800 / 8 - 1 = 99.
        for (qsizetype i = 0; i + 4 <= bytes.size(); i += 4) {
            const std::int64_t body = qFromLittleEndian<std::int32_t>(bytes.constData() + i) - Security::kPaddedOffset;
            const int m = static_cast<int>(body / 100000000);
            const int v = static_cast<int>((body % 10000) / (10 - m) - 1);
            if (v >= 256) break;
            // Codes outside the decoy range go through the cp1251 table, so Cyrillic text such as
            // «Щука» comes back as written.
            if (v < 14 || v > 29) out += sw::cp1251::character(v);
        }
        return out;
    }

    // Adds a 1.5 kg pike to the keepnet and fills the fields that the export line and file name
    // are built from. The returned reference points into the keepnet list and holds only until the
    // next entry is added.
    HookedFish& pike() {
        HookedFish& f = keep(QStringLiteral("Щука 1.5 кг"), QStringLiteral("shuka"), 1500);
        f.SpeciesName = QStringLiteral("Щука");
        f.CatchTime = QStringLiteral("090705");  // 07:05:09
        f.Location = QStringLiteral("oka:loc12");
        f.Base = QStringLiteral("Река Ока");
        return f;
    }
};

TEST_F(TrophyExport, FileIsNamedByTheCatchAndHoldsTheLine) {
    pike();
    sw::configState().ExportTag = QStringLiteral("SW");
    // Exports keepnet entry 1, the only fish here; the tag set just before appears as field 25 of
    // the line.
    ASSERT_EQ(GameFunc::ExportTrophy(1), GameFunc::TrophyResult::Saved);
    ASSERT_EQ(ui->dialogs.size(), 1u);
    EXPECT_EQ(ui->dialogs[0].text, QStringLiteral("Сохранено!"));

    // The name joins the species system name, the weight in grams, a date part and the catch time
    // 090705 written as 07-05-09.
    const QString file = QStringLiteral("Export/shuka 1500 02-03 07-05-09.rcd");
    ASSERT_TRUE(QFileInfo::exists(folder.abs(file)));
    const QString line = decodeFile(file);
    ASSERT_TRUE(line.endsWith(u':'));
    const QStringList f = line.split(u':');
    ASSERT_EQ(f.size(), 31);  // 30 fields, each followed by ":"
    EXPECT_GE(f[0].toInt(), 0);
    EXPECT_LE(f[0].toInt(), 998);
    // f[2] is two digits, each from 1 to ExportPairMaxDigit; with the pair {3, 5} it reads "35",
    // as the check-value test shows.
    const int pair = f[2].toInt();
    EXPECT_GE(pair / 10, 1);
    EXPECT_LE(pair / 10, sw::ExportPairMaxDigit);
    EXPECT_GE(pair % 10, 1);
    EXPECT_LE(pair % 10, sw::ExportPairMaxDigit);
    EXPECT_EQ(f[4], QStringLiteral("03.02.2026"));
    EXPECT_EQ(f[6], QStringLiteral("Вася"));
    EXPECT_EQ(f[7], QStringLiteral("oka"));
    EXPECT_EQ(f[8], QStringLiteral("Река Ока"));
    // The location key "oka:loc12" gives its part before the colon as field 7 and the number after
    // "loc" as field 9.
    EXPECT_EQ(f[9], QStringLiteral("12"));
    EXPECT_EQ(f[10], QStringLiteral("cherv"));
    EXPECT_EQ(f[11], QStringLiteral("cherv"));  // no catalogue: the system name
    EXPECT_EQ(f[12], QStringLiteral("shuka"));
    EXPECT_EQ(f[13], QStringLiteral("Щука"));
    EXPECT_EQ(f[14], QStringLiteral("1500"));
    EXPECT_EQ(f.mid(17, 5), (QStringList{QStringLiteral("30"), QStringLiteral("100"), QStringLiteral("50"),
                                         QStringLiteral("100"), QStringLiteral("5000")}));
    EXPECT_EQ(f[23], QString());  // reserved: "::" between fields 23 and 25
    EXPECT_EQ(f[25], QStringLiteral("SW"));
    EXPECT_EQ(f[27], QStringLiteral("Червь_bio"));
    EXPECT_EQ(f[28], QStringLiteral("901256"));
    EXPECT_EQ(f[29], QStringLiteral("090705"));
    // This empty last item comes from the ':' that closes field 29.
    EXPECT_EQ(f[30], QString());

    // The same fish again: the same name, the file replaced; the fish stays.
    ASSERT_EQ(GameFunc::ExportTrophy(1), GameFunc::TrophyResult::Saved);
    // Exporting again overwrites the same file name, so the folder still holds one file, and
    // exporting does not take the fish from the keepnet.
    EXPECT_EQ(QDir(folder.abs(QStringLiteral("Export"))).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(sw::keepnetState().UlovCount, 1);
}

TEST_F(TrophyExport, ALinkInTheFilesPlaceIsRefusedAndItsTargetKept) {
    pike();
    QTemporaryDir outside;
    // An empty file makes the Export folder exist, so the link can be placed where the trophy file
    // would go.
    folder.writeBytes(QStringLiteral("Export/keep"), {});
    // A link to someone's file, and one to a name that does not exist yet.
    for (const bool exists : {true, false}) {
        SCOPED_TRACE(exists);
        const QString target = outside.path() + (exists ? QStringLiteral("/theirs.rcd") : QStringLiteral("/made.rcd"));
        if (exists) {
            QFile t(target);
            ASSERT_TRUE(t.open(QIODevice::WriteOnly));
            t.write("someone else's");
        }
        const QString link = folder.abs(QStringLiteral("Export/shuka 1500 02-03 07-05-09.rcd"));
        // QFile::link does not replace an existing entry, so the link left by the previous pass is
        // removed first.
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(target, link));
        ui->dialogs.clear();
        EXPECT_EQ(GameFunc::ExportTrophy(1), GameFunc::TrophyResult::WriteFailed);
        ASSERT_EQ(ui->dialogs.size(), 1u);
        EXPECT_TRUE(ui->dialogs[0].text.startsWith(QStringLiteral("Не удалось сохранить файл: «shuka 1500 02-03 "
                                                                  "07-05-09.rcd» — ссылка")))
            << ui->dialogs[0].text.toStdString();
        // The export touches neither target: the dangling one is not created, and the existing one
        // keeps its 14 bytes of text.
        EXPECT_EQ(QFile(target).exists(), exists);
        if (exists) {
            EXPECT_EQ(QFile(target).size(), 14);
        }
        // The link itself stays in place and is not replaced by a regular file.
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
}

TEST_F(TrophyExport, CheckValuesFollowExactlyTheirInputs) {
    HookedFish f = pike();
    const sw::ExportPair pair{3, 5};
    const QStringList base = sw::TrophyExportLine(f, pair, 7, 12, QStringLiteral("SW")).split(u':');
    // Builds the line for a changed fish and level and returns field n counted from 1, so field n
    // matches base[n - 1].
    auto field = [&](const HookedFish& fish, int level, int n) {
        return sw::TrophyExportLine(fish, pair, 7, level, QStringLiteral("SW")).split(u':')[n - 1];
    };
    EXPECT_EQ(base[2], QStringLiteral("35"));
    // Field 25 follows the level and nothing of the fish.
    EXPECT_NE(field(f, 13, 25), base[24]);
    HookedFish other = f;
    other.Weight = 1600;
    other.Profile = QStringLiteral("Петя");
    // Weight and profile are changed at the base level, and field 25 stays the same.
    EXPECT_EQ(field(other, 12, 25), base[24]);
    // Field 4 follows the weight; field 27 only the bait type.
    EXPECT_NE(field(other, 12, 4), base[3]);
    // The bait key is still the pike's, so field 27 matches although weight and profile differ.
    EXPECT_EQ(field(other, 12, 27), base[26]);
    other.BaitKey = QStringLiteral("Хлеб_rast");
    EXPECT_NE(field(other, 12, 27), base[26]);
    // Field 17 follows the profile; field 23 does not.
    HookedFish renamed = f;
    renamed.Profile = QStringLiteral("Петя");
    EXPECT_NE(field(renamed, 12, 17), base[16]);
    EXPECT_EQ(field(renamed, 12, 23), base[22]);
}

TEST_F(TrophyExport, BaitNamesComeFromLiveBaitOrTheCatalogue) {
    auto& g = sw::catalogState();
    ClassProfit c;
    c.ProfitImya = QStringLiteral("Мотыль");
    c.ProfitSysName = QStringLiteral("motyl");
    // Slot 0 holds a default entry and the count is 1, so the catalogue is read from index 1.
    g.ProfitCatalog = {ClassProfit(), c};
    g.ProfitCatalogCount = 1;
    // Live bait is named without any catalogue entry.
    EXPECT_EQ(sw::TrophyBaitName(QStringLiteral("zhivec")), QStringLiteral("живец"));
    EXPECT_EQ(sw::TrophyBaitName(QStringLiteral("motyl")), QStringLiteral("Мотыль"));
    // A system name missing from the catalogue is returned as it is.
    EXPECT_EQ(sw::TrophyBaitName(QStringLiteral("vobler m")), QStringLiteral("vobler m"));
}

TEST_F(TrophyExport, RefusesStaleDamagedAndUnnameableFish) {
    // Each entry is changed before the next one is added (adding may move the list).
    pike().Fresh = false;
    pike().CheckSum += 1;
    pike().WeightCheck += 1;
    pike().SpeciesSysName = QStringLiteral("../../x");
    pike().CatchDate = QStringLiteral("3/2/26");

    // The weight-check mismatch of entry 3 is reported as NotFresh, not Tapeworm, and entry 6 does
    // not exist.
    EXPECT_EQ(GameFunc::ExportTrophy(1), GameFunc::TrophyResult::NotFresh);
    EXPECT_EQ(GameFunc::ExportTrophy(2), GameFunc::TrophyResult::Tapeworm);
    EXPECT_EQ(GameFunc::ExportTrophy(3), GameFunc::TrophyResult::NotFresh);
    EXPECT_EQ(GameFunc::ExportTrophy(4), GameFunc::TrophyResult::CannotName);
    EXPECT_EQ(GameFunc::ExportTrophy(5), GameFunc::TrophyResult::CannotName);
    EXPECT_EQ(GameFunc::ExportTrophy(6), GameFunc::TrophyResult::NoEntry);
    // Six refusals leave five dialogs, so one of them shows none; only the first two texts are
    // checked.
    ASSERT_EQ(ui->dialogs.size(), 5u);
    EXPECT_EQ(ui->dialogs[0].text, QStringLiteral("Протухла!"));
    EXPECT_EQ(ui->dialogs[1].text, QStringLiteral("Рыба поражена ленточным червем и не может быть сохранена!"));
    // Either no Export folder was made, or it holds no file.
    EXPECT_FALSE(QFileInfo::exists(folder.abs(QStringLiteral("Export"))) &&
                 !QDir(folder.abs(QStringLiteral("Export"))).entryList(QDir::Files).isEmpty());
    // The system name "../../x" must not lead to a file named x at the top of the program folder.
    EXPECT_FALSE(QFileInfo::exists(folder.abs(QStringLiteral("x"))));
}

}  // namespace
}  // namespace catchtest
