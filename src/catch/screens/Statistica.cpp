#include "catch/screens/Statistica.h"

#include <QEvent>
#include <QListWidget>
#include <QScrollBar>

#include "catch/FishLog.h"
#include "catch/Log.h"
#include "catch/screens/CatchWidgets.h"
#include "data/GameFunc.h"
#include "data/screens/StoredBackground.h"
#include "platform/Errors.h"
#include "platform/Faults.h"
#include "platform/screens/ListRows.h"
#include "platform/screens/Look.h"

using sw::HotSpot;

Statistica& Statistica::instance() {
    static Statistica* w = new Statistica();
    return *w;
}

Statistica::Statistica() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Statistica"));
    setFixedSize(sw::tw(8400), sw::tw(5250));
    setMouseTracking(true);

    // The heading strip of the picture (above its rule line) is the title's place.
    Label2 = catch_ui::label(this, 150, 90, 8100, 390, catch_ui::caption(QStringLiteral("Statistica"), QStringLiteral("Label2"), 8));
    Label2->setFont(sw::verdanaFont(11, true));
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    catch_ui::setTextColour(Label2, QStringLiteral("#ffecaa"));
    setWindowTitle(Label2->text());

    auto list = [this](QListWidget*& l, int left, int top, int width, int height) {
        l = new QListWidget(this);
        l->setGeometry(sw::twRect(left, top, width, height));
        l->setFont(sw::verdanaFont(7));
        l->setStyleSheet(sw::look::list("#eef3e6", "black"));
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setUniformItemSizes(true);
        // Taking the focus when the window comes up would choose the header row.
        l->setFocusPolicy(Qt::ClickFocus);
    };
    // Species, weight, bait, base, location and date side by side; the counts below them. One
    // line of the log stays on one row of every column, so each column is as wide as the
    // longest names of the world need: the species, the bait and the base.
    list(List1, 150, 600, 2025, 2640);
    list(List2, 2190, 600, 840, 2640);
    list(List3, 3045, 600, 1470, 2640);
    list(List5, 4530, 600, 2025, 2640);
    list(List7, 6570, 600, 420, 2640);
    // The date column carries the shared scroll bar of a long log: wide enough for both.
    list(List4, 7005, 600, 1245, 2640);
    list(List6, 150, 3300, 8100, 1170);
    List4->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    List6->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    List6->setSelectionMode(QAbstractItemView::NoSelection);
    List7->setSelectionMode(QAbstractItemView::SingleSelection);

    for (QListWidget* l : columns()) {
        // The columns scroll together, so that one line of the log stays on one line.
        connect(l->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
            for (QListWidget* other : columns()) other->verticalScrollBar()->setValue(value);
        });
    }
    for (QListWidget* l : {List1, List2, List3, List4, List5}) {
        connect(l, &QListWidget::currentRowChanged, this, [this](int row) {
            if (!syncing_) SelectRow(row);
        });
    }
    // The location column has no click of its own: it follows the others.
    List7->setAttribute(Qt::WA_TransparentForMouseEvents);

    Label1 = sw::makeCaptionSpot(this, {6750, 4680, 1500, 390},
                                 catch_ui::caption(QStringLiteral("Statistica"), QStringLiteral("Label1"), 6),
                                 QStringLiteral("black"), 9);
    sw::boldWhileHovered(Label1);
    connect(Label1, &HotSpot::clicked, this, &Statistica::Label1Click);
    sw::closeOnEscape(this, Label1);
}

void Statistica::Open() {
    FormActivate();
    sw::showCentred(this);
}

void Statistica::FormActivate() {
    sw::FishStatistics s;
    try {
        s = sw::ReadFishStatistics();
    } catch (const sw::DataError& e) {
        // Without the column texts there is nothing to head the lists with.
        sw::logFault(sw::lcCatch, "the statistics window's lists", e);
    }
    syncing_ = true;
    const std::pair<QListWidget*, const QStringList*> fill[] = {
        {List1, &s.Species}, {List2, &s.Weight}, {List3, &s.Bait}, {List4, &s.Date},
        {List5, &s.Base},    {List6, &s.Counts}, {List7, &s.Location}};
    for (const auto& [l, rows] : fill) sw::showNewRows(l, *rows);
    syncing_ = false;
}

void Statistica::SelectRow(int row) {
    syncing_ = true;
    for (QListWidget* l : columns()) {
        if (row >= 0 && row < l->count())
            l->setCurrentRow(row);
        else
            l->setCurrentRow(-1);
    }
    syncing_ = false;
}

void Statistica::Label1Click() { hide(); }

void Statistica::mouseMoveEvent(QMouseEvent* e) {
    sw::setBold(Label1, false);
    QWidget::mouseMoveEvent(e);
}

void Statistica::changeEvent(QEvent* e) {
    catch_ui::refreshOrStepAside(this, e, [this] { FormActivate(); });
    QWidget::changeEvent(e);
}

void Statistica::paintEvent(QPaintEvent*) { sw::paintStoredBackground(this, QStringLiteral("Statistica")); }
