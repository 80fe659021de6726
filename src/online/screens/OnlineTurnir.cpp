/*
 * Builds the online tournament lobby and keeps it in step with sw::onlineTourState(). Clicks, keys
 * and edits are handed to OnlineTour functions, and each onlineTourChanged event makes refresh()
 * copy the state back into the lists, labels, panels and keyboard focus. Commands are hot-spot
 * labels placed from tables of member pointers by placeCommands. The create panel and the
 * countdown both cover the tournament list's frame, and the chat line sits in the bottom row
 * between "Отменить" and "Выход". Hiding the lobby returns the player to the large map or to the
 * base, as LobbyToBaseMap says.
 */
#include "online/screens/OnlineTurnir.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "base/screens/Baza.h"
#include "data/screens/StoredBackground.h"
#include "online/OnlineTour.h"
#include "online/Protocol.h"
#include "platform/GameEvents.h"
#include "platform/TextCodec.h"
#include "platform/screens/GameMessageBox.h"
#include "platform/screens/ListRows.h"
#include "platform/screens/Look.h"
#include "platform/screens/TimerForwarder.h"
#include "state/OnlineTourState.h"
#include "travel/screens/MapLarge.h"

namespace {

// The pointer lives apart from instance(), so exists() can ask whether the lobby was made without
// making it.
OnlineTurnir*& instanceSlot() {
    static OnlineTurnir* w = nullptr;
    return w;
}

const QString kLight = sw::look::text("#f4ecd8");
const QString kValue = sw::look::text("#ffe7a8");

// Text labels let mouse events through to whatever lies under them.
QLabel* text(QWidget* parent, const QRect& px, const QString& caption, const QString& style, double points = 8.25,
             bool bold = false) {
    auto* l = new QLabel(caption, parent);
    l->setGeometry(px);
    l->setStyleSheet(style);
    l->setFont(sw::verdanaFont(points, bold));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

QListWidget* list(QWidget* parent, const QRect& px) {
    auto* l = new QListWidget(parent);
    l->setGeometry(px);
    l->setFont(sw::verdanaFont(8.25));
    l->setStyleSheet(sw::look::lobbyList());
    l->setFocusPolicy(Qt::NoFocus);
    // A tournament's or a player's name as long as the server allows goes on in a second line.
    sw::wrapRows(l);
    return l;
}

// Rebuilds the list only when its rows differ from the given ones, because clearing it loses the
// current row. An unchanged LobbyTours therefore leaves the list and its selection as they were.
void setRows(QListWidget* l, const QStringList& rows) {
    QStringList now;
    for (int i = 0; i < l->count(); ++i) now << l->item(i)->text();
    if (now == rows) return;
    l->clear();
    l->addItems(rows);
}

}  // namespace

OnlineTurnir& OnlineTurnir::instance() {
    if (!instanceSlot()) instanceSlot() = new OnlineTurnir();
    return *instanceSlot();
}

bool OnlineTurnir::exists() { return instanceSlot() != nullptr; }

// A hot spot: a centred caption in the value colour, a hand cursor, and bold while hovered.
sw::HotSpot* OnlineTurnir::command(QWidget* parent, const QRect& px, const QString& caption) {
    auto* s = new sw::HotSpot(parent);
    s->setText(caption);
    s->setGeometry(px);
    s->setAlignment(Qt::AlignCenter);
    s->setStyleSheet(kValue);
    s->setFont(sw::verdanaFont(9));
    s->setCursor(Qt::PointingHandCursor);
    sw::boldWhileHovered(s);
    return s;
}

// Each Command names its member by pointer-to-member. The spot made is stored there and its
// clicked signal runs the command's action, so one table entry both places and wires a command.
void OnlineTurnir::placeCommands(QWidget* parent, std::initializer_list<Command> commands) {
    for (const Command& c : commands) {
        this->*c.spot = command(parent, c.px, c.caption);
        connect(this->*c.spot, &sw::HotSpot::clicked, this, c.action);
    }
}

OnlineTurnir::OnlineTurnir() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("OnlineTurnir"));
    setWindowTitle(QStringLiteral("Онлайн-турниры"));
    setFixedSize(640, 460);
    setMouseTracking(true);

    // The tournaments open at this base (left frame).
    Label1 = text(this, QRect(20, 46, 270, 18), QStringLiteral("Доступные турниры"), kLight, 8.25, true);
    lstTurnirs = list(this, QRect(20, 68, 270, 168));
    // Nothing else on the lobby says how a tournament of the list is joined.
    JoinHint = text(this, QRect(20, 238, 270, 18), QStringLiteral("Двойной щелчок по турниру — вступить"), kValue, 7.5);
    // Both clicks pass the list row, which matches the index in LobbyTours because setRows adds
    // the rows in that order.
    connect(lstTurnirs, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { OnlineTour::ClickTour(lstTurnirs->row(i)); });
    connect(lstTurnirs, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* i) { OnlineTour::JoinTour(lstTurnirs->row(i)); });
    placeCommands(this, {
        {&OnlineTurnir::Label14, QRect(20, 260, 120, 22), QStringLiteral("Обновить"),
         [] { OnlineTour::Refresh(); }},
        {&OnlineTurnir::Label6, QRect(150, 260, 140, 22), QStringLiteral("Начать новый"),
         [] { OnlineTour::ShowCreatePanel(); }},
    });

    // The tournament looked at (right frame): its facts, caption and value on a line.
    const struct {
        QString caption;
        QRect captionPx;
        QLabel* OnlineTurnir::*value;
        QRect valuePx;
    } facts[] = {
        {QStringLiteral("Цель:"), QRect(320, 46, 40, 18), &OnlineTurnir::lblCel, QRect(358, 46, 266, 18)},
        {QStringLiteral("Взнос:"), QRect(320, 64, 60, 18), &OnlineTurnir::lblVznos, QRect(380, 64, 240, 18)},
        {QStringLiteral("Призовой фонд:"), QRect(320, 82, 120, 18), &OnlineTurnir::lblFond, QRect(440, 82, 180, 18)},
    };
    // The caption labels are not kept; each value label is stored in the member its entry names,
    // for refresh() to fill.
    for (const auto& f : facts) {
        text(this, f.captionPx, f.caption, kLight);
        this->*f.value = text(this, f.valuePx, QString(), kValue);
    }
    // Its two teams, each with the button that moves the player into it.
    const struct {
        QString caption;
        int top;
        QListWidget* OnlineTurnir::*list;
        QPushButton* OnlineTurnir::*join;
        void (*choose)();
    } teams[] = {
        {QStringLiteral("Команда 1"), 106, &OnlineTurnir::List1, &OnlineTurnir::Command1,
         [] { OnlineTour::ChooseTeam(1); }},
        {QStringLiteral("Команда 2"), 198, &OnlineTurnir::List2, &OnlineTurnir::Command2,
         [] { OnlineTour::ChooseTeam(2); }},
    };
    // Each team gets a bold caption and, 20 pixels below it, its member list.
    for (const auto& t : teams) {
        text(this, QRect(320, t.top, 200, 18), t.caption, kLight, 8.25, true);
        this->*t.list = list(this, QRect(320, t.top + 20, 300, 66));
    }
    // Each team's ">" button sits at the right end of the team's caption line and calls
    // OnlineTour::ChooseTeam with that team's number.
    for (const auto& t : teams) {
        auto* b = new QPushButton(QStringLiteral(">"), this);
        b->setGeometry(594, t.top - 2, 26, 20);
        sw::styleGameButton(b);
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolTip(QStringLiteral("Перейти в эту команду"));
        connect(b, &QPushButton::clicked, this, t.choose);
        this->*t.join = b;
    }

    // The lobby's console, newest line on top.
    for (std::size_t i = 1; i <= 7; ++i) {
        MultiInfo[i] = text(this, QRect(20, 302 + static_cast<int>(i - 1) * 15, 600, 15), QString(), kLight,
                            i == 1 ? 8.25 : 7.5);
        MultiInfo[i]->setTextFormat(Qt::PlainText);
    }

    // The owner's requests, the chat line and the way out along the bottom.
    placeCommands(this, {
        {&OnlineTurnir::Label16, QRect(16, 420, 90, 26), QStringLiteral("Старт"), [] { OnlineTour::Start(); }},
        {&OnlineTurnir::Label15, QRect(110, 420, 110, 26), QStringLiteral("Отменить"), [] { OnlineTour::Cancel(); }},
        {&OnlineTurnir::Label7, QRect(530, 420, 100, 26), QStringLiteral("Выход"), [] { OnlineTour::Exit(); }},
    });
    // A member's "Выход" gives up the entry and its fee: that is the player's own click.
    sw::closeOnEscape(this, Label7, [] { return OnlineTour::ExitGivesUpNothing(); });
    // The panels are made after the lobby's own widgets, so they are drawn over the list.
    placeCreatePanel();
    placeCountdownAndChat();

    timers_ = new sw::TimerForwarder(OnlineTour::Timers(), this);
    // Timer2 runs the "lobbyCountdown" entry of the tour timer table; refresh() resyncs the
    // forwarder first each time.
    timers_->bind(Timer2, u"lobbyCountdown");
    connect(&sw::events(), &sw::GameEvents::onlineTourChanged, this, &OnlineTurnir::refresh);
}

void OnlineTurnir::placeCreatePanel() {
    // Over the list: name, fee with its arrows, goal and species.
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("panel"));
    Frame1->setGeometry(14, 42, 282, 246);
    Frame1->setStyleSheet(sw::look::lobbyPanel());
    text(Frame1, QRect(10, 6, 260, 18), QStringLiteral("Название"), kLight);
    txtNazv = new QLineEdit(Frame1);
    txtNazv->setGeometry(10, 24, 262, 22);
    // The name is limited to the protocol's tournament-name length, and the fee box to 10
    // characters.
    txtNazv->setMaxLength(sw::proto::kMaxTourNameLength);
    text(Frame1, QRect(10, 52, 260, 18), QStringLiteral("Взнос"), kLight);
    txtVznos = new QLineEdit(QStringLiteral("100"), Frame1);
    txtVznos->setGeometry(10, 70, 226, 22);
    txtVznos->setMaxLength(10);
    const struct {
        QPushButton* OnlineTurnir::*arrow;
        QString symbol;
        int top;
        int step;
    } arrows[] = {{&OnlineTurnir::VScroll1Up, QStringLiteral("▲"), 70, +OnlineTour::kFeeArrowsStep},
                  {&OnlineTurnir::VScroll1Down, QStringLiteral("▼"), 81, -OnlineTour::kFeeArrowsStep}};
    for (const auto& a : arrows) {
        auto* b = new QPushButton(a.symbol, Frame1);
        b->setGeometry(240, a.top, 32, 11);
        this->*a.arrow = b;
    }
    // Holding an arrow repeats its click. Each click adds the step to LobbyFeeArrows in the state
    // rather than to the box, so the box changes only through refresh().
    for (const auto& a : arrows) {
        QPushButton* b = this->*a.arrow;
        sw::styleGameButton(b);
        b->setFont(sw::arialFont(5));
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        connect(b, &QPushButton::clicked, this,
                [step = a.step] { OnlineTour::SetFeeArrows(sw::onlineTourState().LobbyFeeArrows + step); });
    }
    text(Frame1, QRect(10, 98, 260, 18), QStringLiteral("Условие"), kLight);
    Combo1 = new QComboBox(Frame1);
    Combo1->setGeometry(10, 116, 262, 22);
    Combo1->setEditable(true);
    Combo1->addItems({QStringLiteral("Максимальный вес"), QStringLiteral("Общий вес"), QStringLiteral("Кол-во рыбы"),
                      QStringLiteral("Конкретный вид")});
    // The default goal is set before the connect below, so building the panel never calls
    // ChooseGoal.
    Combo1->setCurrentText(QStringLiteral("Общий вес"));
    Combo2 = new QComboBox(Frame1);
    Combo2->setGeometry(10, 146, 262, 22);
    for (QWidget* w : {static_cast<QWidget*>(txtNazv), static_cast<QWidget*>(txtVznos), static_cast<QWidget*>(Combo1),
                       static_cast<QWidget*>(Combo2)}) {
        w->setFont(sw::verdanaFont(8.25));
        sw::styleGameField(w);
    }
    placeCommands(Frame1, {
        {&OnlineTurnir::Label9, QRect(10, 212, 120, 24), QStringLiteral("Начать"), [] { OnlineTour::Create(); }},
        {&OnlineTurnir::Label8, QRect(152, 212, 120, 24), QStringLiteral("Отмена"),
         [] { OnlineTour::HideCreatePanel(); }},
    });
    sw::closePanelOnEscape(this, Label8);
    // textEdited fires on the player's edits only, so refresh() writing the box does not echo back
    // into the state.
    connect(txtNazv, &QLineEdit::textEdited, this,
            [](const QString& t) { sw::onlineTourState().LobbyNewName = t; });
    connect(txtVznos, &QLineEdit::textEdited, this,
            [](const QString& t) { sw::onlineTourState().LobbyNewFee = t; });
    connect(Combo1, &QComboBox::currentTextChanged, this, [](const QString& t) { OnlineTour::ChooseGoal(t); });
    connect(Combo2, &QComboBox::currentTextChanged, this,
            [](const QString& t) { sw::onlineTourState().LobbyNewSpecies = t; });
    Frame1->hide();
}

void OnlineTurnir::placeCountdownAndChat() {
    // The countdown, over the list.
    Frame2 = new QFrame(this);
    Frame2->setObjectName(QStringLiteral("panel"));
    Frame2->setGeometry(14, 42, 282, 160);
    Frame2->setStyleSheet(sw::look::lobbyPanel());
    text(Frame2, QRect(10, 18, 262, 22), QStringLiteral("До начала турнира:"), kLight, 10, true)->setAlignment(Qt::AlignCenter);
    // The "5" shows only until the first refresh() writes LobbyCountdown.
    Label18 = text(Frame2, QRect(10, 50, 262, 90), QStringLiteral("5"), kValue, 40, true);
    Label18->setAlignment(Qt::AlignCenter);
    Frame2->hide();

    // The chat line.
    Frame5 = new QFrame(this);
    Frame5->setObjectName(QStringLiteral("panel"));
    Frame5->setGeometry(228, 420, 292, 26);
    Frame5->setStyleSheet(sw::look::lobbyPanel());
    Text3 = new QLineEdit(Frame5);
    Text3->setGeometry(3, 2, 286, 22);
    Text3->setMaxLength(80);
    Text3->setFont(sw::verdanaFont(8.25));
    sw::styleGameField(Text3);
    Text3->setPlaceholderText(QStringLiteral("Сообщение"));
    sw::keepEscape(Text3);
    // textChanged also fires on refresh()'s setText, which writes the same line back into
    // LobbyChatLine.
    connect(Text3, &QLineEdit::textChanged, this,
            [](const QString& t) { sw::onlineTourState().LobbyChatLine = t; });
    // Enter goes to the lobby as key code 13, then focus returns to the window so the next keys
    // are the lobby's.
    connect(Text3, &QLineEdit::returnPressed, this, [this] {
        OnlineTour::KeyPress(13);
        setFocus();
    });
    Frame5->hide();
}

void OnlineTurnir::Open() {
    // Nothing is drawn when OnlineTour::OpenLobby() refuses.
    if (!OnlineTour::OpenLobby()) return;
    refresh();
}

void OnlineTurnir::refresh() {
    const auto& g = sw::onlineTourState();
    timers_->Sync();
    setRows(lstTurnirs, g.LobbyTours);
    // The state's row is selected only when it is inside the list and differs from the current
    // one; -1 or a row past the end leaves the selection as it is.
    if (g.LobbyTourRow >= 0 && g.LobbyTourRow < lstTurnirs->count() && lstTurnirs->currentRow() != g.LobbyTourRow)
        lstTurnirs->setCurrentRow(g.LobbyTourRow);
    setRows(List1, g.LobbyTeam1);
    setRows(List2, g.LobbyTeam2);
    lblCel->setText(g.LobbyGoal);
    lblVznos->setText(g.LobbyFee);
    lblFond->setText(g.LobbyFund);
    // The browsing parts show only while browsing and while neither the create panel nor the
    // countdown covers them.
    for (QWidget* w : {static_cast<QWidget*>(lstTurnirs), static_cast<QWidget*>(Label1), static_cast<QWidget*>(JoinHint),
                       static_cast<QWidget*>(Label14), static_cast<QWidget*>(Label6)})
        w->setVisible(g.LobbyBrowsing && !g.LobbyCreateShown && !g.LobbyCountdownShown);
    Label7->setVisible(g.LobbyExitShown);
    Label16->setVisible(g.LobbyStartShown);
    Label15->setVisible(g.LobbyCancelShown);
    Frame2->setVisible(g.LobbyCountdownShown);
    Label18->setText(QString::number(g.LobbyCountdown));

    // isHidden() equal to LobbyCreateShown means the panel and the state disagree. For example, a
    // hidden panel (true) with LobbyCreateShown true is shown and its name box gets the keyboard.
    if (Frame1->isHidden() == g.LobbyCreateShown) {
        Frame1->setVisible(g.LobbyCreateShown);
        // A closed panel gives the keyboard back to the lobby; else its name box, out of sight,
        // would keep it and take the keys ("q" for the chat) into the name.
        if (g.LobbyCreateShown)
            txtNazv->setFocus();
        else
            setFocus();
    }
    // The boxes are rewritten only when they differ, so typing in them is not disturbed by the
    // refresh its own edit caused.
    if (txtNazv->text() != g.LobbyNewName) txtNazv->setText(g.LobbyNewName);
    if (txtVznos->text() != g.LobbyNewFee) txtVznos->setText(g.LobbyNewFee);
    if (Combo1->currentText() != g.LobbyNewGoal) {
        // Blocked so that setting the goal from the state does not call ChooseGoal back.
        const QSignalBlocker quiet(Combo1);
        Combo1->setCurrentText(g.LobbyNewGoal);
    }
    QStringList species;
    for (int i = 0; i < Combo2->count(); ++i) species << Combo2->itemText(i);
    // The species list is rebuilt only when it changed, with signals blocked so that clearing it
    // does not write an empty LobbyNewSpecies.
    if (species != g.LobbySpecies) {
        const QSignalBlocker quiet(Combo2);
        Combo2->clear();
        Combo2->addItems(g.LobbySpecies);
        Combo2->setCurrentText(g.LobbyNewSpecies);
    }
    Combo2->setVisible(g.LobbySpeciesShown);

    // Same check as for the create panel. Showing the chat line loads the state's text into it and
    // gives it the keyboard.
    if (Frame5->isHidden() == g.LobbyChatShown) {
        Frame5->setVisible(g.LobbyChatShown);
        if (g.LobbyChatShown) {
            Text3->setText(g.LobbyChatLine);
            Text3->setFocus();
        } else {
            setFocus();
        }
    }
    for (std::size_t i = 1; i <= 7; ++i) {
        // A long line is cut to the console's width; the whole of it is its tooltip.
        const QString full = g.LobbyConsole[i];
        // For example, a line wider than the label minus 4 pixels ends in an ellipsis.
        MultiInfo[i]->setText(QFontMetrics(MultiInfo[i]->font()).elidedText(full, Qt::ElideRight, MultiInfo[i]->width() - 4));
        MultiInfo[i]->setToolTip(full);
        // An empty colour or "0" counts as black.
        const bool ok = !g.LobbyConsoleColour[i].isEmpty() && g.LobbyConsoleColour[i] != u"0";
        // Black on the night picture would be lost: the chat's black is drawn light.
        MultiInfo[i]->setStyleSheet(ok ? sw::look::text(sw::bgrColor(g.LobbyConsoleColour[i].toUInt()).name())
                                       : kLight);
    }

    // Shows the lobby when LobbyVisible is set and it was not yet shown or was hidden meanwhile,
    // and hides the base. A lobby that goes invisible leaves through rulesClosed().
    if (g.LobbyVisible && (!shown_ || !isVisible())) {
        shown_ = true;
        sw::showCentred(this);
        Baza::instance().hide();
    } else if (!g.LobbyVisible && shown_) {
        rulesClosed();
    }
}

// Clearing shown_ lets the next LobbyVisible show the window again. The large map is redrawn,
// raised and activated; otherwise the base is centred again.
void OnlineTurnir::rulesClosed() {
    shown_ = false;
    hide();
    if (sw::onlineTourState().LobbyToBaseMap) {
        MapLarge& map = MapLarge::instance();
        map.refresh();
        map.show();
        map.raise();
        map.activateWindow();
    } else {
        Baza::instance().showCentred();
    }
}

void OnlineTurnir::paintEvent(QPaintEvent*) { sw::paintStoredBackground(this, QStringLiteral("OnlineTurnir")); }

void OnlineTurnir::keyPressEvent(QKeyEvent* e) {
    // What a field left alone (a bare Shift, Ctrl with a key it has no use for) is no key of the
    // lobby.
    if (sw::fieldHasKeyboard(this)) return QWidget::keyPressEvent(e);
    // The first typed character goes to OnlineTour::KeyPress as its cp1251 code. A key with no
    // text (-1), or any key while the chat line is open, takes Qt's usual handling.
    const QString typed = e->text();
    const int c = typed.isEmpty() ? -1 : sw::cp1251::code(typed.front());
    if (c >= 0 && !sw::onlineTourState().LobbyChatShown) {
        OnlineTour::KeyPress(c);
        return;
    }
    QWidget::keyPressEvent(e);
}

// With mouse tracking on, any movement over the window itself unbolds every command, clearing bold
// a hot spot left behind.
void OnlineTurnir::mouseMoveEvent(QMouseEvent* e) {
    for (sw::HotSpot* s : {Label7, Label6, Label14, Label15, Label16, Label8, Label9}) sw::setBold(s, false);
    QWidget::mouseMoveEvent(e);
}

void OnlineTurnir::closeEvent(QCloseEvent* e) {
    // The frame's close is the way out the player has now; the game never stays without a window.
    e->ignore();
    OnlineTour::CloseWindow();
}

void OnlineTurnir::changeEvent(QEvent* e) {
    // Only a lobby that refresh() has shown reports its activation to OnlineTour::Activate.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && shown_) OnlineTour::Activate();
    QWidget::changeEvent(e);
}
