// The data-check rules of the species sources: the shipped world passes, broken sources are named.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "data/DataCheck.h"
#include "data/DataCheckSpecies.h"

using namespace sw::datacheck;

namespace {

// Only the species rules run, so findings of other rules never appear in these tests.
Report runSpeciesRules(const DataSet& data) {
    std::vector<NamedRule> rules;
    addSpeciesRules(rules);
    return run(data, rules);
}

// Findings other than the shipped species a small fixture leaves out.
QStringList causes(const Report& r) {
    // The prefix match drops every such finding, whatever system name it quotes;
    // AMissingShippedSpeciesIsNamed checks one of them.
    QStringList out;
    for (const Finding& f : r.findings())
        if (!f.cause.startsWith(QStringLiteral("no species file has"))) out << f.format();
    return out;
}

QString speciesText(const QString& sys, const QString& name, int accuracy = 4, const QString& bait = "Червь:90:bio",
                    const QString& pattern = "utop") {
    return QStringLiteral(
               "system name:%1\nname:%2\ncaught name:%2\nmaximal weight:1000\nminimal weight:50\nmaximal "
               "depth:500\n"
               "minimal depth:30\nfavourite depth:bottom-80:center-40:top-10\nfilter:2\naccuracy:%3\n"
               "day activity:80\nnight activity:20\nrate:100\nexp rate:20\nexperience:1\n"
               "<!nsd\n%4\nblesna "
               "m:60:kolebl\nnsd!>\n<!bit\n%5\n!bit>\n<!pr\nГречка\nАнис\n!pr>\nend!Version-1.5\n")
        .arg(sys, name)
        .arg(accuracy)
        .arg(bait, pattern);
}

// One species, "okun" / "Окунь", that the clash cases collide with.
DataSet fixture() {
    DataSet d(QStringLiteral("gamedata"));
    d.addText("Data/Fish/okun.fsh", speciesText("okun", "Окунь"));
    return d;
}

TEST(DataCheckSpecies, TheShippedWorldPasses) {
    const QString root = QStringLiteral(SW_SOURCE_DIR "/gamedata");
    DataSet data(QStringLiteral("gamedata"));
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = QDir(root).relativeFilePath(it.next());
        // Art and files isBinarySource flags are skipped; the rest go in under paths relative to
        // root.
        if (path.startsWith(QStringLiteral("art/")) || isBinarySource(path)) continue;
        QFile f(root + u'/' + path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        data.add(path, f.readAll());
    }
    const Report r = runSpeciesRules(data);
    // Every finding fails the test, warnings too, so the shipped data must raise none.
    for (const Finding& f : r.findings()) ADD_FAILURE() << f.format().toStdString();
}

// With the shipped-species findings removed, a well-formed source raises nothing.
TEST(DataCheckSpecies, ASoundFixturePasses) {
    EXPECT_EQ(causes(runSpeciesRules(fixture())), QStringList());
}

TEST(DataCheckSpecies, BrokenSourcesAreNamed) {
    struct Case { const char* why; QString file; QString text; QString expected; };
    // "OKUN" and "окунь" differ from the fixture's "okun" and "Окунь" only in case, yet they are
    // expected as clashes, so names compare without regard to case.
    const Case cases[] = {
        {"percentage over 100", "Data/Fish/b.fsh", speciesText("b", "Б", 4, "Червь:120:bio"),
         "gamedata/Data/Fish/b.fsh:17: the bite percentage of \"Червь\" must lie in 0..100"},
        {"no bite pattern", "Data/Fish/b.fsh",
         speciesText("b", "Б").replace("<!bit\nutop\n!bit>", "<!bit\n!bit>"),
         "the species names no bite pattern"},
        {"system name used twice", "Data/Fish/z.fsh", speciesText("OKUN", "Б"),
         "the system name \"OKUN\" is also used"},
        {"display name used twice", "Data/Fish/z.fsh", speciesText("b", "окунь"),
         "the display name \"окунь\" is also used"},
        {"no caught name", "Data/Fish/b.fsh", speciesText("b", "Б").replace("caught name:Б\n", ""),
         "gamedata/Data/Fish/b.fsh:2: the species has no \"caught name\" line"},
        {"colon in display name", "Data/Fish/b.fsh", speciesText("b", "Б:В"), "must not contain \":\""},
        {"unreadable source", "Data/Fish/b.fsh", "system name:b\nfavourite depth:x-1\nend!Version-1.5\n",
         "gamedata/Data/Fish/b.fsh:2: у любимой глубины должно быть три слоя"},
        {"weights in the wrong order", "Data/Fish/b.fsh",
         speciesText("b", "Б").replace("minimal weight:50", "minimal weight:5000"), "0 < minimal <= maximal"},
        {"activity over 100", "Data/Fish/b.fsh",
         speciesText("b", "Б").replace("day activity:80", "day activity:101"),
         "the day activity must lie in 0..100"},
        {"a zero divisor", "Data/Fish/b.fsh", speciesText("b", "Б").replace("exp rate:20", "exp rate:0"),
         "must be at least 1"},
        {"a sale weight under the price rate", "Data/Fish/b.fsh",
         speciesText("b", "Б").replace("rate:100\n", "rate:100\nprice:1\nvaluable weight:80\n"),
         "gamedata/Data/Fish/b.fsh:15: the sale weight (80 g) is below the price rate (100 g)"},
        {"the two names of one fish differ", "Data/Fish/elec.fsh", speciesText("elec", "Елец", 5),
         "must yield one check value"},
    };
    for (const Case& c : cases) {
        DataSet d = fixture();
        d.addText(c.file, c.text);
        // Only this case adds a second source, with a related name and accuracy 6 against 5, to
        // reach the "one check value" finding.
        if (QString(c.why) == "the two names of one fish differ")
            d.addText("Data/Fish/elec_sibirsky.fsh", speciesText("elec sibirsky", "Елец сибирский", 6));
        // causes strips the shipped-species findings before the words are sought in all the rest
        // joined.
        const QStringList found = causes(runSpeciesRules(d));
        EXPECT_TRUE(found.join(u'\n').contains(c.expected)) << c.why << "\n" << found.join(u'\n').toStdString();
    }
}

// Only the rule that the names form a key of the result site's species list.
QStringList recordKeyFindings(const DataSet& data) {
    // Every rule named "species record keys" runs alone, so findings of the other species rules
    // cannot mix in.
    std::vector<NamedRule> rules;
    addSpeciesRules(rules);
    QStringList out;
    for (const NamedRule& r : rules) {
        if (r.name != QStringLiteral("species record keys")) continue;
        const Report report = run(data, {r});
        for (const Finding& f : report.findings()) out << f.format();
    }
    return out;
}

TEST(DataCheckSpecies, NamesMustFormAKeyOfTheResultSitesSpeciesList) {
    struct Case { const char* sys; const char* name; bool listed; };
    const Case cases[] = {
        {"ersh nosar", "Ерш носарь", true},
        {"Shuka", "ЩУКА", true},  // compared in lower case
        {"shuz", "Туфля", true},
        {"kolushka", "Колюшка девятииглая", true},
        {"ersh nosar", "Ерш-носарь", false},
        {"shuz", "Сиг", false},
        {"kolushka", "Колюшка", false},  // the key of "koluchka"
        {"ozernaya forel", "Форель озерная", false},
        {"pike", "Щука", false},
    };
    for (const Case& c : cases) {
        DataSet d = fixture();
        d.addText("Data/Fish/b.fsh", speciesText(QString::fromUtf8(c.sys), QString::fromUtf8(c.name)));
        const QStringList found = recordKeyFindings(d);
        if (c.listed) {
            EXPECT_EQ(found, QStringList()) << c.sys;
        } else {
            // The key is the display name, a space and the system name, lower-cased. For example,
            // "Ерш-носарь" with "ersh nosar" gives "ерш-носарь ersh nosar".
            const QString key = (QString::fromUtf8(c.name) + u' ' + QString::fromUtf8(c.sys)).toLower();
            ASSERT_EQ(found.size(), 1) << c.sys << "\n" << found.join(u'\n').toStdString();
            EXPECT_TRUE(found[0].startsWith(QStringLiteral("gamedata/Data/Fish/b.fsh:2: \"%1\" is not in").arg(key)))
                << found[0].toStdString();
        }
    }
    // A source the game cannot read is told once, by the species rule.
    DataSet d = fixture();
    d.addText("Data/Fish/b.fsh", "system name:b\nname:Б\nfavourite depth:x-1\nend!Version-1.5\n");
    EXPECT_EQ(recordKeyFindings(d), QStringList());
}

TEST(DataCheckSpecies, AMissingShippedSpeciesIsNamed) {
    // The fixture holds only "okun", so "ozernaya forel" is among the shipped species reported as
    // absent.
    const Report r = runSpeciesRules(fixture());
    bool found = false;
    for (const Finding& f : r.findings())
        found = found || f.cause == QStringLiteral("no species file has the system name \"ozernaya forel\"");
    EXPECT_TRUE(found);
}

}  // namespace
