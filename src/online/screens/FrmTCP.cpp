/*
 * Builds three windows of the online mode, each made once by its instance() and never deleted: the
 * connection form, the server statistics window and the password dialog. The first two redraw from
 * sw::onlineState() on every GameEvents::onlineChanged, and show or hide themselves as its
 * visibility flags say. Their buttons only pass the player's choice on to Online functions. The
 * connection form also carries the timers that run the "connectTimeout" entry of Online::Timers()
 * and the "giftReturns" entry of Transfers::Timers(). The password dialog keeps its box text
 * between openings.
 */
#include "online/screens/FrmTCP.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "base/screens/MainMenu.h"
#include "data/screens/StoredBackground.h"
#include "online/OnlineClient.h"
#include "online/Transfers.h"
#include "platform/GameEvents.h"
#include "platform/screens/GameMessageBox.h"
#include "platform/screens/ListRows.h"
#include "platform/screens/Look.h"
#include "platform/screens/TimerForwarder.h"
#include "records/ServerChoices.h"
#include "state/OnlineState.h"

namespace {

// Places a label at a fixed pixel rectangle, in Verdana of the given size, coloured through the
// game's text style.
QLabel* label(QWidget* parent, const QRect& r, const QString& text, const QString& colour, double points = 8.25,
              bool bold = false) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(r);
    l->setFont(sw::verdanaFont(points, bold));
    l->setStyleSheet(sw::look::text(colour));
    return l;
}

QPushButton* button(QWidget* parent, const QRect& r, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setGeometry(r);
    sw::styleGameButton(b);
    return b;
}

}  // namespace

// A heap object held by a function-local static: made on the first call and never destroyed, so
// every later caller gets the same form.
FrmTCP& FrmTCP::instance() {
    static FrmTCP* f = new FrmTCP();
    return *f;
}

FrmTCP::FrmTCP() : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("FrmTCP"));
    setWindowTitle(QStringLiteral("Сетевая игра"));
    setFixedSize(sw::tw(4065), sw::tw(1905));
    Label2 = label(this, QRect(22, 40, 70, 22), QStringLiteral("Сервер"), QStringLiteral("white"), 9, true);
    Combo1 = new QComboBox(this);
    Combo1->setGeometry(92, 40, 158, 22);
    Combo1->setEditable(true);
    for (const sw::online::ServerChoice& c : sw::online::kServerChoices) Combo1->addItem(QString::fromUtf16(c.name));
    sw::styleGameField(Combo1);
    Command9 = button(this, QRect(20, 84, 124, 28), QStringLiteral("Подключиться"));
    Command11 = button(this, QRect(156, 84, 96, 28), QStringLiteral("Назад"));
    // Every change of the text reaches Online::ChooseServer, whether typed or set by refresh().
    // refresh() sets it only when it differs, so its write does not repeat.
    connect(Combo1, &QComboBox::currentTextChanged, this, [](const QString& t) { Online::ChooseServer(t); });
    connect(Command9, &QPushButton::clicked, this, [] { Online::Connect(); });
    connect(Command11, &QPushButton::clicked, this, [] { Online::Back(); });
    // Escape acts as the "Назад" button.
    sw::closeOnEscape(this, Command11);

    timers_ = new sw::TimerForwarder(Online::Timers(), this);
    // Timer2 runs the "connectTimeout" entry of the Online timer table.
    timers_->bind(Timer2, u"connectTimeout");
    // The form is made before the player goes online and stays: refused gifts go back in
    // their turn wherever he is.
    returnTimers_ = new sw::TimerForwarder(Transfers::Timers(), this);
    returnTimers_->bind(ReturnsTimer, u"giftReturns");
    // Every change of the online state redraws the form.
    connect(&sw::events(), &sw::GameEvents::onlineChanged, this, &FrmTCP::refresh);
}

void FrmTCP::refresh() {
    const auto& g = sw::onlineState();
    // While an attempt runs, both buttons are off, so neither Connect nor Back can start a second
    // time midway.
    Command9->setEnabled(!g.Connecting);
    Command11->setEnabled(!g.Connecting);
    // Acts only where FrmTcpVisible and the real visibility disagree. Showing pulls in the kept
    // server choice and takes the main menu's place; hiding brings the main menu back. When they
    // agree, only the buttons change.
    if (g.FrmTcpVisible && !isVisible()) {
        if (Combo1->currentText() != g.ServerChoice) Combo1->setCurrentText(g.ServerChoice);
        MainMenu::instance().hide();
        sw::showCentred(this);
    } else if (!g.FrmTcpVisible && isVisible()) {
        hide();
        MainMenu::instance().show();
    }
}

void FrmTCP::paintEvent(QPaintEvent*) {
    sw::paintProgramBackground(this, QStringLiteral("\\images\\interface\\frmtcp.jpg"));
}

void FrmTCP::closeEvent(QCloseEvent* e) {
    // The window's own close button is the way back, not during an attempt.
    e->ignore();
    // During an attempt the close is simply ignored and the form stays.
    if (!sw::onlineState().Connecting) Online::Back();
}

ServerStat& ServerStat::instance() {
    static ServerStat* s = new ServerStat();
    return *s;
}

ServerStat::ServerStat() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("ServerStat"));
    setWindowTitle(QStringLiteral("Статистика сервера"));
    setFixedSize(sw::tw(5085), sw::tw(4485));
    Label1 = label(this, QRect(14, 10, 311, 20), QString(), QStringLiteral("white"), 8.25, true);
    Label1->setAlignment(Qt::AlignCenter);
    List1 = new QListWidget(this);
    List1->setGeometry(12, 42, 315, 216);
    List1->setFont(sw::verdanaFont(8.25));
    List1->setFocusPolicy(Qt::NoFocus);
    List1->setStyleSheet(sw::look::list("white", "#007000"));
    // Its close spot calls this window's close(), which clears the visibility flag as well as
    // hiding.
    Label4 = sw::makeCloseSpot(this, QRect(1800, 4020, 1485, 360), QStringLiteral("white"), [this] { close(); });
    connect(&sw::events(), &sw::GameEvents::onlineChanged, this, &ServerStat::refresh);
}

// Hidden whenever ServerStatVisible is false. Otherwise the title and rows are updated, and the
// window is centred only when it was not yet visible, so a refresh while open does not move it.
void ServerStat::refresh() {
    const auto& g = sw::onlineState();
    if (!g.ServerStatVisible) {
        if (isVisible()) hide();
        return;
    }
    Label1->setText(g.ServerStatTitle);
    sw::showNewRows(List1, g.ServerStatLines);
    if (!isVisible()) sw::showCentred(this);
}

// Clearing the flag first keeps a later refresh() from showing the window again.
void ServerStat::close() {
    sw::onlineState().ServerStatVisible = false;
    hide();
}

void ServerStat::paintEvent(QPaintEvent*) {
    sw::paintProgramBackground(this, QStringLiteral("\\images\\interface\\servstat.jpg"));
}

void ServerStat::changeEvent(QEvent* e) {
    // Losing activation to another window closes it like a popup, flag and all.
    if (e->type() == QEvent::ActivationChange && isVisible() && sw::lostToAnotherWindow(this)) close();
    QWidget::changeEvent(e);
}

frmParol& frmParol::instance() {
    static frmParol* p = new frmParol();
    return *p;
}

frmParol::frmParol() : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmParol"));
    setWindowTitle(QStringLiteral("Ввести пароль"));
    setFixedSize(sw::tw(6165), sw::tw(1215));
    txtParol = new QLineEdit(this);
    txtParol->setGeometry(14, 12, 383, 22);
    // Never shown as typed: the box masks every character.
    txtParol->setEchoMode(QLineEdit::Password);
    // The box takes no more than Online::kMaxPasswordLength characters.
    txtParol->setMaxLength(Online::kMaxPasswordLength);
    sw::styleGameField(txtParol);
    cmdOK = button(this, QRect(100, 46, 100, 26), QStringLiteral("Принять"));
    cmdCancel = button(this, QRect(212, 46, 100, 26), QStringLiteral("Отменить"));
    // Enter in the box and the default button both lead to cmdOKClick.
    cmdOK->setDefault(true);
    connect(txtParol, &QLineEdit::returnPressed, this, &frmParol::cmdOKClick);
    connect(cmdOK, &QPushButton::clicked, this, &frmParol::cmdOKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &frmParol::cmdCancelClick);
    sw::closeOnEscape(this, cmdCancel);
}

// The kept password is loaded only on the first open in a run. Later opens show whatever the box
// last held, which Cancel resets to the kept password.
void frmParol::open() {
    if (!loaded_) {
        txtParol->setText(sw::onlineState().OnlinePassword);
        loaded_ = true;
    }
    sw::showCentred(this);
    txtParol->setFocus();
}

void frmParol::cmdOKClick() {
    // When Online::AcceptPassword refuses the text, the dialog stays open with it.
    if (!Online::AcceptPassword(txtParol->text())) return;
    hide();
}

void frmParol::cmdCancelClick() {
    // Cancel throws the edit away by putting the kept password back in the box.
    txtParol->setText(sw::onlineState().OnlinePassword);
    hide();
}

void frmParol::paintEvent(QPaintEvent*) {
    sw::paintProgramBackground(this, QStringLiteral("\\images\\interface\\parol.jpg"));
}

