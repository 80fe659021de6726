/*
 * Checks the map rules of addMapRules on a small in-memory base, "pond", and on the bundled bases.
 * goodBase builds a base-map file, a marker file and two location files that raise no error. Each
 * broken case copies that set without the file at its path, then adds a changed text, another file
 * or nothing. errors runs only the map rules and keeps the formatted errors, so a case passes when
 * any of them contains its expected words.
 */
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>

#include "data/DataCheckMaps.h"

using namespace sw::datacheck;

namespace {

// The trailing newline ends the last line like the others.
QString join(const QStringList& l) { return l.join(u'\n') + u'\n'; }

QStringList mapLines(const QStringList& markerLines) {
    return QStringList{QStringLiteral("!<set"),        QStringLiteral("d:x"),       QStringLiteral("e:x"),
                       QStringLiteral("f:x"),          QStringLiteral("n:Пруд"),    QStringLiteral("s:pond"),
                       QStringLiteral("r:2"),          QStringLiteral("t:0"),       QStringLiteral("v:0"),
                       QStringLiteral("w:400"),        QStringLiteral("h:300"),     QStringLiteral("b:40"),
                       QStringLiteral("q:100"),        QStringLiteral("m:100"),     QStringLiteral("!set>"),
                       QStringLiteral("!<loc")} +
           markerLines + QStringList{QStringLiteral("!loc>"), QStringLiteral("!end")};
}

// Three values per row match "x:3", and the number of rows becomes the "y" setting.
const QStringList kRows{QStringLiteral("100:120:90"), QStringLiteral("200:250:220"), QStringLiteral("300:350:300"),
                        QStringLiteral("150:160:140")};

// Water 100 px high and 150 px wide: 4 rows of 3 columns.
QStringList locLines(int n, const QStringList& rows = kRows,
                     int far = 380, int right = 600, const QString& footer = QString()) {
    // Far and right move the water edges. Far 350 gives 480 − 350 = 130 px, which 4 rows do not
    // fit. Right 641 gives 641 − 450 = 191 px for 3 columns. Far 500 puts the far edge below the
    // near one.
    QStringList l{QStringLiteral("!<fish"), QStringLiteral("карась:100:100"), QStringLiteral("!fish>"),
                  QStringLiteral("!<set"),  QStringLiteral("y:%1").arg(rows.size()), QStringLiteral("x:3"),
                  QStringLiteral("near:480"), QStringLiteral("far:%1").arg(far), QStringLiteral("left:450"),
                  QStringLiteral("right:%1").arg(right), QStringLiteral("stream:0")};
    l << rows << QStringLiteral("!set>") << QStringLiteral("!<snags") << QStringLiteral("2:2") << QStringLiteral("!snags>")
      << QStringLiteral("!end") << (footer.isEmpty() ? QStringLiteral("pond:loc%1").arg(n) : footer);
    return l;
}

// Markers 1 and 2 pair with folders Loc1 and Loc2, and each Loc.cfg footer names its own location.
DataSet goodBase() {
    DataSet d(QStringLiteral("gamedata"));
    d.addText(QStringLiteral("Data/Maps/pond/map.cfg"), join(mapLines({QStringLiteral("1:10:10"), QStringLiteral("2:200:100")})));
    d.addText(QStringLiteral("Data/Maps/pond/inftex.inf"), QStringLiteral("false\n"));
    d.addText(QStringLiteral("Data/Maps/pond/Loc1/Loc.cfg"), join(locLines(1)));
    d.addText(QStringLiteral("Data/Maps/pond/Loc2/Loc.cfg"), join(locLines(2)));
    return d;
}

// Warnings are dropped, so only errors decide a case.
QStringList errors(const DataSet& d) {
    std::vector<NamedRule> rules;
    addMapRules(rules);
    QStringList out;
    const Report report = run(d, rules);
    for (const Finding& f : report.findings())
        if (!f.warning) out << f.format();
    return out;
}

}  // namespace

TEST(DataCheckMaps, AGoodBasePasses) { EXPECT_EQ(errors(goodBase()), QStringList()); }

TEST(DataCheckMaps, BrokenRulesAreFound) {
    struct Case {
        const char* name;
        QString path;
        QString text;  // empty: the file is left out
        const char* expected;
    };
    const Case cases[] = {
        {"markers out of order", QStringLiteral("Data/Maps/pond/map.cfg"),
         join(mapLines({QStringLiteral("2:10:10"), QStringLiteral("1:200:100")})), "map.cfg:17: marker 1 carries the number 2: markers are numbered 1..N"},
        {"marker without folder", QStringLiteral("Data/Maps/pond/map.cfg"),
         join(mapLines({QStringLiteral("1:10:10"), QStringLiteral("2:200:100"), QStringLiteral("3:20:20")})),
         "map.cfg:19: marker 3 has no folder Loc3"},
        {"marker off the picture", QStringLiteral("Data/Maps/pond/map.cfg"),
         join(mapLines({QStringLiteral("1:10:10"), QStringLiteral("2:380:100")})), "map.cfg:18: marker 2 lies outside the base-map picture"},
        {"folder without marker", QStringLiteral("Data/Maps/pond/Loc3/Loc.cfg"), join(locLines(3)), "has no marker"},
        {"stray folder", QStringLiteral("Data/Maps/pond/pics/a.txt"), QStringLiteral("x\n"), "only location folders"},
        {"too few rows for the water", QStringLiteral("Data/Maps/pond/Loc1/Loc.cfg"), join(locLines(1, kRows, 350)),
         "Loc.cfg:5: 4 rows do not fit a water area 130 px high"},
        {"too few columns for the water", QStringLiteral("Data/Maps/pond/Loc1/Loc.cfg"), join(locLines(1, kRows, 380, 641)),
         "Loc.cfg:6: 3 columns do not fit a water area 191 px wide"},
        {"grid over 20 x 20", QStringLiteral("Data/Maps/pond/Loc1/Loc.cfg"),
         join(locLines(1, QStringList(21, QStringLiteral("100:100:100")))), "Loc.cfg:11: в сетке глубин должно быть от 1 до 20 строк"},
        {"far edge below the near edge", QStringLiteral("Data/Maps/pond/Loc1/Loc.cfg"), join(locLines(1, kRows, 500)),
         "Loc.cfg:7: the far edge must lie above the near edge"},
        {"water off the scene", QStringLiteral("Data/Maps/pond/Loc1/Loc.cfg"), join(locLines(1, kRows, 380, 700)),
         "Loc.cfg:9: the water area must lie on the 641 x 545 scene"},
        {"deep bank row", QStringLiteral("Data/Maps/pond/Loc1/Loc.cfg"),
         join(locLines(1, {QStringLiteral("100:450:90"), QStringLiteral("2:2:2"), QStringLiteral("3:3:3"),
                           QStringLiteral("4:4:4")})),
         "modulo 400"},
        {"dry section", QStringLiteral("Data/Maps/pond/Loc1/Loc.cfg"),
         join(locLines(1, {QStringLiteral("100:100:90"), QStringLiteral("2:0:2"), QStringLiteral("3:3:3"),
                           QStringLiteral("4:4:4")})),
         "Loc.cfg:13: column 2 has no water"},
        {"footer of another location", QStringLiteral("Data/Maps/pond/Loc2/Loc.cfg"),
         join(locLines(2, {QStringLiteral("1:1:1"), QStringLiteral("2:2:2"), QStringLiteral("3:3:3"),
                           QStringLiteral("4:4:4")},
                       380, 600, QStringLiteral("pond:loc1"))),
         "повреждены"},
        {"missing marker file", QStringLiteral("Data/Maps/pond/inftex.inf"), QString(), "marker file"},
        {"missing base file", QStringLiteral("Data/Maps/pond/map.cfg"), QString(), "base file"},
        {"missing location file", QStringLiteral("Data/Maps/pond/Loc2/Loc.cfg"), QStringLiteral(" "),
         "location file is missing"},
    };
    // Each case starts from a fresh good base, so no broken file carries into the next case.
    for (const Case& c : cases) {
        DataSet d = goodBase();
        DataSet changed(QStringLiteral("gamedata"));
        for (const QString& p : d.paths()) {
            // Paths compare without regard to case, so the case's file is dropped however it is
            // spelled. An empty case text then leaves it out.
            if (p.compare(c.path, Qt::CaseInsensitive) == 0) continue;
            changed.addText(p, d.text(p));
        }
        // One space marks the case where Loc2 keeps its folder, held by another file, but loses
        // Loc.cfg.
        if (c.text == u" ")
            changed.addText(QStringLiteral("Data/Maps/pond/Loc2/other.txt"), QStringLiteral("x\n"));
        else if (!c.text.isEmpty())
            changed.addText(c.path, c.text);
        const QStringList found = errors(changed);
        // The words are sought in all errors joined. On failure the case name and every error are
        // printed.
        EXPECT_TRUE(found.join(u'\n').contains(QString::fromUtf8(c.expected))) << c.name << ":\n"
                                                                             << found.join(u'\n').toStdString();
    }
}

// The bundled bases keep every rule.
TEST(DataCheckMaps, TheBundledWorldPasses) {
    // String-literal concatenation joins SW_SOURCE_DIR and "/gamedata" into one path.
    const QString root = QStringLiteral(SW_SOURCE_DIR "/gamedata");
    DataSet d(root);
    QDirIterator it(root + QStringLiteral("/Data/Maps"), QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Each file goes in under its path relative to root, in the same form as
        // "Data/Maps/pond/map.cfg" above.
        d.add(path.mid(root.size() + 1), f.readAll());
        ++files;
    }
    // An empty walk would otherwise pass with nothing checked.
    ASSERT_GT(files, 0);
    EXPECT_EQ(errors(d), QStringList());
}
