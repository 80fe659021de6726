/*
 * Builds the tournament results form once, as a frameless tool window. Each Open refills its
 * labels from sw::tournamentState().TournamentResults: the heading, the title, the prize-places
 * line and one row for each of places 1..3. Because the texts are copied only when Open runs, the
 * results must be drawn up before it is called. The close label is the one control that responds
 * to clicks; it hides the form, and the single instance is kept for next time.
 */
#include "world/screens/TurnResultat.h"

#include <QEvent>

#include "data/GameFunc.h"
#include "data/SetLanguage.h"
#include "data/screens/StoredBackground.h"
#include "platform/screens/Look.h"
#include "state/TournamentState.h"

namespace {
// Every label is made transparent for mouse events, so clicks on the text reach the form rather
// than the label. Geometry is given in twips through sw::twRect, and the font size in points.
QLabel* line(QWidget* parent, int left, int top, int width, int height, double points, const char* colour) {
    auto* l = new QLabel(parent);
    l->setGeometry(sw::twRect(left, top, width, height));
    l->setFont(sw::verdanaFont(points));
    l->setStyleSheet(sw::look::text(colour));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}
}  // namespace

// The form is created on first use and never deleted, so every caller shares this one window and
// its labels.
TurnResultat& TurnResultat::instance() {
    static TurnResultat* w = new TurnResultat();
    return *w;
}

TurnResultat::TurnResultat() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("TurnResultat"));
    setWindowTitle(QStringLiteral("Итоги турнира"));
    setFixedSize(sw::tw(7470), sw::tw(5325));
    // The heading on its dark strip, ending short of the strip's rounded end.
    Label1 = line(this, 2760, 90, 4455, 360, 11.25, "#ffffff");
    Label1->setFont(sw::verdanaFont(11.25, true));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2 = line(this, 2760, 480, 4575, 1095, 8.25, "#000000");
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3 = line(this, 120, 2400, 7215, 585, 9.75, "#ffffff");
    Label3->setFont(sw::verdanaFont(9.75, true));
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A row with a long name and a prize item takes two lines.
    for (std::size_t p = 1; p <= 3; ++p) {
        // Row[0] is never created. Places index the array directly, and the rows stand 480 twips
        // apart, starting at 3000.
        Row[p] = line(this, 120, 3000 + static_cast<int>(p - 1) * 480, 7215, 465, 8.25, "#ffe24a");
        Row[p]->setWordWrap(true);
        Row[p]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    Label7 = new sw::HotSpot(this);
    Label7->setText(SetLanguage::Caption(QStringLiteral("TurnResultat"), QStringLiteral("Label7")));
    Label7->setGeometry(sw::twRect(6030, 4920, 1335, 255));
    Label7->setFont(sw::verdanaFont(8.25, true));
    Label7->setAlignment(Qt::AlignCenter);
    Label7->setStyleSheet(sw::look::text("black"));
    // Closing only hides the form. The widgets stay, ready for the next Open.
    connect(Label7, &sw::HotSpot::clicked, this, &QWidget::hide);
    sw::closeOnEscape(this, Label7);
}

void TurnResultat::Open() {
    const sw::TournamentResultsView& v = sw::tournamentState().TournamentResults;
    Label1->setText(v.Heading);
    Label2->setText(v.Title);
    Label3->setText(v.PrizePlaces);
    // Place p's text goes to Row[p], so v.Rows is read at indices 1..3 and its index 0 is ignored.
    for (std::size_t p = 1; p <= 3; ++p) Row[p]->setText(v.Rows[p]);
    sw::showCentred(this);
}

void TurnResultat::changeEvent(QEvent* e) {
    // It stays open until closed; losing the focus only sounds.
    if (e->type() == QEvent::ActivationChange && sw::lostToAnotherWindow(this))
        ModSound::PlayWave(QStringLiteral("\\Sound\\clback.wav"));
    // The event is passed on to QWidget every time, whether or not a sound was played, so Qt's own
    // handling of the change still runs.
    QWidget::changeEvent(e);
}

void TurnResultat::paintEvent(QPaintEvent*) { sw::paintStoredBackground(this, QStringLiteral("TurnResultat")); }
