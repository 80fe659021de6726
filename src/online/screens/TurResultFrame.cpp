/*
 * Builds the online tournament's results frame once on the fishing picture and keeps it in step
 * with the tournament state. attach makes the single frame, owned by the picture, and existing
 * hands it back, or null before that. The constructor lays out a title, two side-by-side team
 * columns and a bottom strip. It wires the collapse spot to OnlineTour::HideResults and the game's
 * onlineTourChanged event to refresh, then refreshes at once. refresh copies each field of the
 * state's results view into its widget and shows or hides the frame as the view says.
 */
#include "online/screens/TurResultFrame.h"

#include <QLabel>
#include <QListWidget>

#include "data/screens/StoredBackground.h"
#include "online/OnlineTour.h"
#include "platform/GameEvents.h"
#include "platform/screens/ListRows.h"
#include "platform/screens/Look.h"
#include "state/OnlineTourState.h"

namespace {

// The one frame lives in a function-local static, so attach and existing share it; it starts null.
TurResultFrame*& slot() {
    static TurResultFrame* f = nullptr;
    return f;
}

constexpr int kWidth = 500;
constexpr int kHeight = 320;
const QString kLight = sw::look::text("#f4ecd8");
const QString kGold = sw::look::text("#ffd34a");

// Every caption is transparent to the mouse, so moves over it reach the frame and its hover
// handling.
QLabel* line(QWidget* parent, const QRect& px, const QString& caption, const QString& style, bool bold = false) {
    auto* l = new QLabel(caption, parent);
    l->setGeometry(px);
    l->setStyleSheet(style);
    l->setFont(sw::verdanaFont(7.5, bold));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

// Display-only lists: with no focus and no selection, a click changes nothing.
QListWidget* rows(QWidget* parent, const QRect& px) {
    auto* l = new QListWidget(parent);
    l->setGeometry(px);
    l->setFont(sw::verdanaFont(7));
    l->setFocusPolicy(Qt::NoFocus);
    l->setSelectionMode(QAbstractItemView::NoSelection);
    // A row that does not fit goes on in a second line.
    sw::wrapRows(l);
    l->setStyleSheet(sw::look::resultList());
    return l;
}

}  // namespace

TurResultFrame& TurResultFrame::attach(QWidget* picture) {
    // Later calls ignore `picture` and return the frame made first.
    if (!slot()) slot() = new TurResultFrame(picture);
    return *slot();
}

TurResultFrame* TurResultFrame::existing() { return slot(); }

TurResultFrame::TurResultFrame(QWidget* picture) : QFrame(picture) {
    setObjectName(QStringLiteral("Frame6"));
    setFixedSize(kWidth, kHeight);
    // Left of the people list, which slides in at the picture's right edge.
    move(6, std::max(0, (picture->height() - kHeight) / 3));
    setMouseTracking(true);
    auto* title = line(this, QRect(12, 36, kWidth - 24, 18), QStringLiteral("Результаты"), kGold, true);
    title->setFont(sw::verdanaFont(9, true));
    title->setAlignment(Qt::AlignCenter);
    // Two columns of (500-36)/2 = 232 pixels start at 14 and 254, so the second ends at 486 with
    // the same 14-pixel margin as the first.
    const int col = (kWidth - 36) / 2;
    const int left[] = {14, 22 + col};
    line(this, QRect(left[0], 58, col - 70, 16), QStringLiteral("Команда 1"), kLight, true);
    line(this, QRect(left[1], 58, col - 70, 16), QStringLiteral("Команда 2"), kLight, true);
    // The win marks take the right 66 pixels of each header line, e.g. 14+232-66 = 180 in the
    // first column.
    lblWin1 = line(this, QRect(left[0] + col - 66, 58, 66, 16), QStringLiteral("Победа"), kGold, true);
    lblWin2 = line(this, QRect(left[1] + col - 66, 58, 66, 16), QStringLiteral("Победа"), kGold, true);
    for (QLabel* l : {lblWin1, lblWin2}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lstCom1 = rows(this, QRect(left[0], 76, col, 76));
    lstCom2 = rows(this, QRect(left[1], 76, col, 76));
    // A species' count line may take two lines.
    lblCom1Kolfish = line(this, QRect(left[0], 154, col, 28), QStringLiteral("Поймано рыбы"), kLight);
    lblCom2Kolfish = line(this, QRect(left[1], 154, col, 28), QStringLiteral("Поймано рыбы"), kLight);
    lblCom1Ves = line(this, QRect(left[0], 182, col, 16), QStringLiteral("Вес"), kLight);
    lblCom2Ves = line(this, QRect(left[1], 182, col, 16), QStringLiteral("Вес"), kLight);
    // A team's best angler of the longest name takes three lines of his column, the
    // tournament's best two lines of the frame's width.
    lblCom1BestPlayer = line(this, QRect(left[0], 198, col, 38), QStringLiteral("Лучший рыбак"), kLight);
    lblCom2BestPlayer = line(this, QRect(left[1], 198, col, 38), QStringLiteral("Лучший рыбак"), kLight);
    lblWin3 = line(this, QRect(kWidth / 2 - 60, 236, 120, 18), QStringLiteral("Ничья"), kGold, true);
    lblWin3->setAlignment(Qt::AlignCenter);
    lblBestRybak = line(this, QRect(14, 254, kWidth - 28, 28), QStringLiteral("Рыбак турнира:"), kGold, true);
    for (QLabel* l : {lblCom1Kolfish, lblCom2Kolfish, lblCom1BestPlayer, lblCom2BestPlayer, lblBestRybak}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    lblPrizovie = line(this, QRect(14, 284, kWidth - 130, 16), QStringLiteral("Призовые:"), kGold, true);
    // Unlike the other widgets, this spot's rectangle is passed with each pixel value multiplied
    // by 15.
    Label19 = sw::makeCaptionSpot(this, QRect((kWidth - 104) * 15, 286 * 15, 92 * 15, 22 * 15),
                                  QStringLiteral("Свернуть"), QStringLiteral("#ffe7a8"));
    sw::boldWhileHovered(Label19);
    connect(Label19, &sw::HotSpot::clicked, this, [] { OnlineTour::HideResults(); });
    connect(&sw::events(), &sw::GameEvents::onlineTourChanged, this, &TurResultFrame::refresh);
    refresh();
}

void TurResultFrame::refresh() {
    // Every text and the win, draw and visibility flags come from this one view; the frame keeps
    // none of them itself.
    const sw::OnlineResultsView& v = sw::onlineTourState().OnlineResults;
    sw::showNewRows(lstCom1, v.Team1);
    sw::showNewRows(lstCom2, v.Team2);
    lblCom1Kolfish->setText(v.Count1);
    lblCom2Kolfish->setText(v.Count2);
    lblCom1Ves->setText(v.Weight1);
    lblCom2Ves->setText(v.Weight2);
    // The names whole, however long.
    sw::setWholeText(lblCom1BestPlayer, v.Best1);
    sw::setWholeText(lblCom2BestPlayer, v.Best2);
    lblWin1->setVisible(v.Win1);
    lblWin2->setVisible(v.Win2);
    lblWin3->setVisible(v.Draw);
    sw::setWholeText(lblBestRybak, v.BestOfAll);
    lblPrizovie->setText(v.Prize);
    setVisible(v.Visible);
    // Raised so that a shown frame lies above its siblings on the picture.
    if (v.Visible) raise();
}

void TurResultFrame::paintEvent(QPaintEvent*) { sw::paintStoredBackground(this, QStringLiteral("Scene.Image11")); }

void TurResultFrame::mouseMoveEvent(QMouseEvent* e) {
    // Any move the frame receives clears the hover bold on the collapse spot; mouse tracking is
    // on, so moves without a pressed button arrive too.
    sw::setBold(Label19, false);
    QFrame::mouseMoveEvent(e);
}
