// The layout check's edge rule on small windows of its own: what a window shows stays inside
// it, and what the player reads, works with or sees painted as a plate keeps off the frame its
// picture paints along the edge (tools/screentour/LayoutCheck.h).
#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <functional>
#include <memory>

#include "LayoutCheck.h"
#include "data/screens/StoredBackground.h"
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
        for (const QString& f : sw::tour::layoutFaults(w.get()))
            if (f.contains(QStringLiteral("past"))) found << f;
        if (QString::fromUtf8(c.fault).isEmpty()) {
            EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
        } else {
            EXPECT_FALSE(found.filter(QString::fromUtf8(c.fault)).isEmpty()) << found.join(u'\n').toStdString();
        }
    }
}

}  // namespace
