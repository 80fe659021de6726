/*
 * Shows the records table in one wrapping list, refilled from GameFunc::RecordTableRows whenever
 * the window is opened or becomes active again; the one instance lives for the program's run. A
 * Back command hides it, Escape acts on the same command, and that command turns blue while the
 * pointer is over it.
 */
#include "catch/screens/TabRecord.h"

#include <QEvent>
#include <QListWidget>

#include "catch/RecordTable.h"
#include "catch/screens/CatchWidgets.h"
#include "data/GameFunc.h"
#include "data/screens/StoredBackground.h"
#include "platform/screens/ListRows.h"
#include "platform/screens/Look.h"

using sw::HotSpot;

TabRecord& TabRecord::instance() {
    static TabRecord* w = new TabRecord();
    return *w;
}

TabRecord::TabRecord() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("TabRecord"));
    setWindowTitle(QStringLiteral("Таблица рекордов"));
    setFixedSize(sw::tw(7500), sw::tw(6000));
    setMouseTracking(true);

    List1 = new QListWidget(this);
    List1->setGeometry(sw::twRect(150, 600, 7200, 4800));
    List1->setFont(sw::verdanaFont(9));
    List1->setFocusPolicy(Qt::ClickFocus);
    List1->setStyleSheet(sw::look::list("#fbf6e4", "#000080"));
    // A long species with a holder of the longest name goes on in a second line.
    sw::wrapRows(List1);

    Label1 = catch_ui::action(this, 5700, 5520, 1650, 360, QStringLiteral("Back"));
    Label1->setFont(sw::verdanaFont(9, true));
    Label1->setAlignment(Qt::AlignCenter);
    catch_ui::setTextColour(Label1, QStringLiteral("black"));
    connect(Label1, &HotSpot::clicked, this, &TabRecord::Label1Click);
    sw::closeOnEscape(this, Label1);
    // The hover marker turns the command blue; mouseMoveEvent sets it back to black when the
    // pointer moves over the window's own ground.
    sw::markWhileHovered(Label1, [this](bool on) {
        catch_ui::setTextColour(Label1, on ? QStringLiteral("blue") : QStringLiteral("black"));
    });
}

void TabRecord::Open() {
    FormActivate();
    sw::showCentred(this);
}

void TabRecord::FormActivate() {
    // Called on each activation as well as by Open, so the list follows the table while the window
    // is up.
    sw::showNewRows(List1, GameFunc::RecordTableRows());
}

void TabRecord::Label1Click() { hide(); }

void TabRecord::mouseMoveEvent(QMouseEvent* e) {
    catch_ui::setTextColour(Label1, QStringLiteral("black"));
    QWidget::mouseMoveEvent(e);
}

void TabRecord::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange) {
        // Becoming active refills the list; losing activation to another window only plays a sound
        // and leaves the window shown.
        if (isActiveWindow())
            FormActivate();
        else if (sw::lostToAnotherWindow(this))
            // Unlike the other small windows, the table stays up behind the one that came.
            ModSound::PlayWave(QStringLiteral("\\Sound\\clback.wav"));
    }
    QWidget::changeEvent(e);
}

void TabRecord::paintEvent(QPaintEvent*) { sw::paintStoredBackground(this, QStringLiteral("TabRecord")); }
