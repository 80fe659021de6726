// The layout check's edge rule on small windows of its own: what a window shows stays inside
// it, and what the player reads, works with or sees painted as a plate keeps off the frame its
// picture paints along the edge (tools/screentour/LayoutCheck.h).
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "LayoutCheck.h"
#include "PaintedPlates.h"
#include "data/screens/StoredBackground.h"
#include "platform/screens/ListRows.h"
#include "platform/screens/Look.h"

namespace {

// A window of the tournament briefing's size; `framed` notes its painted picture (with the
// house frame along the edge) as the briefing's own window does when it paints.
std::unique_ptr<QWidget> window(bool framed) {
    auto w = std::make_unique<QWidget>();
    w->setObjectName(QStringLiteral("Probe"));
    w->resize(398, 276);
    if (framed) sw::notePaintedPicture(w.get(), QStringLiteral("Instru"));
    return w;
}

TEST(LayoutCheckTest, WhatLiesPastTheEdgeOrOnTheFrameIsFound) {
    const struct {
        const char* what;
        bool framed;
        std::function<void(QWidget*)> build;
        const char* fault;  // a part of a fault expected; empty for none
    } cases[] = {
        {"a caption running past the edge", false,
         [](QWidget* w) {
             auto* l = new QLabel(QStringLiteral("Начать"), w);
             l->setGeometry(340, 255, 70, 17);
         },
         "runs past the window's edge"},
        {"a caption just inside an unframed window", false,
         [](QWidget* w) {
             auto* l = new QLabel(QStringLiteral("Начать"), w);
             l->setGeometry(320, 259, 78, 17);
         },
         ""},
        {"a caption on the painted frame", true,
         [](QWidget* w) {
             auto* l = new QLabel(QStringLiteral("Начать"), w);
             l->setGeometry(320, 256, 70, 17);
         },
         "runs past the window's frame"},
        {"a hot spot without text on the frame", true,
         [](QWidget* w) { (new sw::HotSpot(w))->setGeometry(2, 100, 30, 30); },
         "runs past the window's frame"},
        {"a picture over the frame, within the edge", true,
         [](QWidget* w) {
             auto* l = new QLabel(w);
             QPixmap p(398, 60);
             p.fill(Qt::darkBlue);
             l->setPixmap(p);
             l->setGeometry(0, 0, 398, 60);
         },
         ""},
        {"a panel past the edge", false,
         [](QWidget* w) { (new QWidget(w))->setGeometry(300, 100, 120, 40); },
         "runs past the window's edge"},
        {"a panel whose painted plates run past the edge", false,
         [](QWidget* w) {
             auto* panel = new QWidget(w);
             panel->setGeometry(0, 0, 398, 276);
             panel->move(40, 0);
             sw::notePaintedPicture(panel, QStringLiteral("Instru"));
         },
         "the plate painted at"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto w = window(c.framed);
        c.build(w.get());
        w->show();
        QStringList found;
        // Without the painter's list the framed cases would have no frame to run past.
        for (const QString& f : sw::tour::layoutFaults(w.get()))
            if (f.contains(QStringLiteral("past")) || f.contains(QStringLiteral("the painter listed"))) found << f;
        if (QString::fromUtf8(c.fault).isEmpty()) {
            EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
        } else {
            EXPECT_FALSE(found.filter(QString::fromUtf8(c.fault)).isEmpty()) << found.join(u'\n').toStdString();
        }
    }
}

// What lies on a painted plate keeps clear of the line the plate is drawn with: a caption's
// letters a pixel off it, a control a pixel off it or exactly on the plate's edge (laid on it as
// its ground) or over the whole plate. The briefing's picture has a dark plate at 6,62 381x173
// and a light one at 300,246 92x21.
TEST(LayoutCheckTest, WhatSitsOnTheEdgeOfAPaintedPlateIsFound) {
    auto caption = [](QRect at) {
        return [at](QWidget* w) {
            auto* l = new QLabel(QStringLiteral("Начать"), w);
            l->setFont(sw::verdanaFont(8.25));
            l->setGeometry(at);
        };
    };
    auto list = [](QRect at) { return [at](QWidget* w) { (new QListWidget(w))->setGeometry(at); }; };
    const struct {
        const char* what;
        std::function<void(QWidget*)> build;
        bool onEdge;
    } cases[] = {
        {"a caption inside the light plate", caption({304, 250, 80, 14}), false},
        {"a caption whose letters touch the plate's foot", caption({304, 252, 80, 14}), true},
        {"a caption across the plate's left edge", caption({290, 250, 80, 14}), true},
        {"a caption beside the plate, clear of it", caption({240, 250, 50, 14}), false},
        {"a list inside the dark plate", list({10, 66, 370, 165}), false},
        {"a list laid on the plate, its edges on the plate's", list({6, 62, 381, 173}), false},
        {"a list on the plate's foot, clear of its sides", list({10, 66, 370, 169}), false},
        {"a list a pixel short of the plate's foot", list({10, 66, 370, 168}), true},
        {"a list running across the plate's foot", list({10, 66, 370, 180}), true},
        {"a list over the whole plate", list({4, 60, 385, 177}), false},
        {"a hot spot without text on the plate's edge",
         [](QWidget* w) { (new sw::HotSpot(w))->setGeometry(300, 246, 92, 21); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto w = window(true);
        c.build(w.get());
        w->show();
        QStringList found;
        for (const QString& f : sw::tour::layoutFaults(w.get()))
            if (f.contains(QStringLiteral("sits on the edge"))) found << f;
        EXPECT_EQ(!found.isEmpty(), c.onEdge) << found.join(u'\n').toStdString();
    }
}

// A list's rows are texts too: a row wider than the list is a fault, whether it is cut or
// needs the sideways scroll bar, unless the list lays it out whole on further lines.
TEST(LayoutCheckTest, AListRowThatIsNotShownWholeIsFound) {
    const QString noodles = QStringLiteral("Лапша быстрого приготовления");
    const QString name = QString(32, u'Щ');
    const struct {
        const char* what;
        QStringList rows;
        int width;
        std::function<void(QListWidget*)> style;
        bool cut;
    } cases[] = {
        {"rows that fit", {QStringLiteral("Сыр"), QStringLiteral("Сало")}, 200, [](QListWidget*) {}, false},
        {"a row past the edge", {QStringLiteral("Сыр"), noodles}, 120, [](QListWidget*) {}, true},
        {"a row past the edge, no sideways bar", {noodles}, 120,
         [](QListWidget* l) { l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); }, true},
        {"a row on two lines", {noodles}, 120, [](QListWidget* l) { sw::wrapRows(l); }, false},
        {"a word wider than the list, word wrap alone", {name}, 120, [](QListWidget* l) { l->setWordWrap(true); },
         true},
        {"a word wider than the list, rows wrapped", {name, noodles}, 120, [](QListWidget* l) { sw::wrapRows(l); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto w = window(false);
        auto* list = new QListWidget(w.get());
        list->setGeometry(20, 20, c.width, 200);
        c.style(list);
        list->addItems(c.rows);
        w->show();
        QStringList found;
        for (const QString& f : sw::tour::layoutFaults(w.get()))
            if (f.contains(QStringLiteral("the row «"))) found << f;
        EXPECT_EQ(!found.isEmpty(), c.cut) << found.join(u'\n').toStdString();
    }
}

// A label's text is read whole too: a name wider than the label (a word without a blank) runs
// past a label that wraps only between words, and shows whole once sw::setWholeText breaks it
// into lines that fit. Nothing but line breaks is added, and a word that fits stays whole.
TEST(LayoutCheckTest, ALongNameInALabelShowsWholeOnlyWhenBroken) {
    const QString name = QString(32, u'Щ');
    const struct {
        const char* what;
        QString text;
        bool whole;  // set by sw::setWholeText; else as it is, the label wrapping between words
        bool cut;
    } cases[] = {
        {"a short name, wrapped between words", QStringLiteral("Пётр Ершов"), false, false},
        {"the longest name, wrapped between words", name, false, true},
        {"the longest name in a sentence, wrapped between words",
         QStringLiteral("Победил ") + name + QStringLiteral(", поймав 9999 рыб"), false, true},
        {"the longest name, broken", name, true, false},
        {"the longest name in a sentence, broken",
         QStringLiteral("Победил ") + name + QStringLiteral(", поймав 9999 рыб"), true, false},
        {"the longest name between lines of its own, broken",
         QStringLiteral("Передать игроку:\n") + name + QStringLiteral("\n\nДвойной щелчок по предмету передаёт его."),
         true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto w = window(false);
        auto* label = new QLabel(w.get());
        label->setFont(sw::verdanaFont(9, true));
        label->setGeometry(20, 20, 150, 200);
        label->setWordWrap(true);
        if (c.whole)
            sw::setWholeText(label, c.text);
        else
            label->setText(c.text);
        w->show();
        QStringList found;
        for (const QString& f : sw::tour::layoutFaults(w.get()))
            if (f.contains(QStringLiteral("the text is"))) found << f;
        EXPECT_EQ(!found.isEmpty(), c.cut) << found.join(u'\n').toStdString();

        QString shown = label->text(), given = c.text;
        EXPECT_EQ(shown.remove(u'\n'), given.remove(u'\n'));
        const QStringList shownWords = label->text().split(QRegularExpression(QStringLiteral("\\s+")));
        for (const QString& word : c.text.split(QRegularExpression(QStringLiteral("\\s+"))))
            if (label->fontMetrics().horizontalAdvance(word) <= label->width()) {
                EXPECT_TRUE(shownWords.contains(word)) << word.toStdString();
            }
    }
}

// The painter's list read back: what the painter writes reads as it was, and a list that cannot
// be read, or a line that does not read, is a fault rather than a picture without a frame.
TEST(LayoutCheckTest, ThePaintersListReadsBackOrIsAFault) {
    const art::PaintedLayout framed{5.5, {QRectF(10, 20, 30.25, 40), QRectF(0, 0, 1, 1)}};
    const QString written = QStringLiteral("# a comment\n") + art::plateLine(QStringLiteral("images/a.jpg"), {398, 276}, framed) +
                            art::plateLine(QStringLiteral("images/b.gif"), {10, 10}, {}) + QStringLiteral("\n");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("plates.txt"));
    auto write = [&](const QString& text) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    };

    write(written);
    QStringList faults;
    const QList<art::PaintedPicture> read = art::readPaintedPlates(file, faults);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0].path, QStringLiteral("images/a.jpg"));
    EXPECT_EQ(read[0].size, QSizeF(398, 276));
    EXPECT_EQ(read[0].layout.rim, 5.5);
    EXPECT_EQ(read[0].layout.plates, framed.plates);
    EXPECT_EQ(read[1].size, QSizeF(10, 10));
    EXPECT_TRUE(read[1].layout.plates.isEmpty());

    const char* broken[] = {
        "images/a.jpg | 398x276 | 5",             // a field short
        "images/a.jpg | 398 | 5 | ",              // no height
        "images/a.jpg | 398x276 | wide | ",       // a rim that is no number
        "images/a.jpg | 398x276 | 5 | 1,2,3",     // a plate short
        "images/a.jpg | 398x276 | 5 | 1,2,3,x;",  // a plate that is no number
    };
    for (const char* line : broken) {
        SCOPED_TRACE(line);
        write(written + QString::fromUtf8(line) + u'\n');
        faults.clear();
        EXPECT_EQ(art::readPaintedPlates(file, faults).size(), 2);
        ASSERT_EQ(faults.size(), 1);
        EXPECT_TRUE(faults[0].contains(QStringLiteral(":5: not a line"))) << faults[0].toStdString();
    }

    faults.clear();
    EXPECT_TRUE(art::readPaintedPlates(dir.filePath(QStringLiteral("missing.txt")), faults).isEmpty());
    ASSERT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults[0].contains(QStringLiteral("missing.txt: cannot read"))) << faults[0].toStdString();
}

}  // namespace
