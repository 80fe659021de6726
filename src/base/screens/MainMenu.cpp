/*
 * The home window once a profile is entered: a picture with unlabelled hot spots, each of which
 * plays a click and hands its work to MainMenuLogic or opens another screen, hiding the menu when
 * the player goes on to the base map or the base hub. While the pointer is on a spot, Info names
 * it, and Label12 shows the money anew on every show, every activation and every money change. The
 * one instance, made on the first call of instance(), holds Timer1 and binds it to the "clock"
 * entry of GameClock::Timers() through a TimerForwarder. Closing the window runs the same
 * MainMenuLogic::Exit as the exit spot, and WatchLastWindow brings the menu back when the last
 * window closes after a profile is entered.
 */
#include "base/screens/MainMenu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <utility>

#include "base/MainMenuLogic.h"
#include "base/screens/About.h"
#include "base/screens/Baza.h"
#include "catch/Keepnet.h"
#include "catch/screens/Ulov.h"
#include "data/GameFunc.h"
#include "data/ImageStore.h"
#include "data/SetLanguage.h"
#include "online/OnlineClient.h"
#include "online/screens/FrmTCP.h"
#include "platform/GameEvents.h"
#include "platform/screens/Look.h"
#include "platform/screens/PictureButton.h"
#include "platform/screens/TimerForwarder.h"
#include "profiles/ProgramEnd.h"
#include "state/ConfigState.h"
#include "state/KeepnetState.h"
#include "state/PlayerState.h"
#include "tackle/screens/Inventar.h"
#include "travel/screens/MapLarge.h"
#include "travel/screens/TravelScreens.h"
#include "world/GameClock.h"
#include "world/screens/TurnResultat.h"

namespace {
// Kept apart from instance() so that exists() can ask without making the menu; it stays null until
// the first instance() call.
MainMenu*& slot() {
    static MainMenu* m = nullptr;
    return m;
}
// Every spot but the banner plays this before its work.
void click() { ModSound::PlayWave(QStringLiteral("\\Sound\\click.wav")); }
}  // namespace

MainMenu& MainMenu::instance() {
    if (!slot()) slot() = new MainMenu();
    return *slot();
}

bool MainMenu::exists() { return slot() != nullptr; }

QMetaObject::Connection MainMenu::WatchLastWindow() {
    // The lambda has no context object, so the watch lasts until qApp goes or the returned
    // connection is disconnected.
    return QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [] {
        if (sw::ProgramEndRequested()) return;
        // With no profile name there is nothing unsaved, so the program ends; exists() keeps this
        // from building a menu only to show it.
        if (!sw::playerState().ProfileName.isEmpty() && exists())
            sw::showCentred(&instance());
        else
            QApplication::quit();
    });
}

MainMenu::MainMenu() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("MainMenu"));
    setFixedSize(sw::tw(6330), sw::tw(7305));
    setWindowTitle(SetLanguage::Caption(QStringLiteral("MainMenu")));
    setAutoFillBackground(true);

    Info = new QLabel(this);
    Info->setGeometry(sw::twRect(120, 5760, 4815, 255));
    Info->setFont(sw::verdanaFont(8.25));
    Info->setStyleSheet(sw::look::text("white"));

    Label12 = new QLabel(this);
    Label12->setGeometry(sw::twRect(3960, 360, 1455, 375));
    Label12->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label12->setFont(sw::arialFont(12, true));
    Label12->setStyleSheet(sw::look::text("#1c2733"));

    Label1 = hotSpot(2760, 5040, 855, 735, sw::Text(6));
    Label2 = hotSpot(4320, 4440, 855, 855, sw::Text(295));
    Label3 = hotSpot(360, 3240, 855, 855, sw::Text(26));
    Label4 = hotSpot(1000, 1800, 880, 855, sw::Text(27));
    Label5 = hotSpot(2640, 1200, 855, 855, sw::Text(28));
    Label7 = hotSpot(1200, 4560, 855, 855, QStringLiteral("Сетевая игра"));
    Label9 = hotSpot(5040, 3120, 855, 855, sw::Text(102));
    Label11 = hotSpot(4320, 1680, 855, 855, sw::Text(109));
    // The banner along the bottom edge is made here rather than through hotSpot(), because its
    // hint depends on MakerSiteAddress at the moment of hovering and is not a fixed text.
    Image1 = new sw::HotSpot(this);
    Image1->setGeometry(sw::twRect(0, 6000, 6330, 1305));
    // The hot spots lie on the picture without a caption: the game's names tell them apart.
    const std::pair<sw::HotSpot*, const char*> names[] = {
        {Label1, "Label1"}, {Label2, "Label2"}, {Label3, "Label3"},   {Label4, "Label4"}, {Label5, "Label5"},
        {Label7, "Label7"}, {Label9, "Label9"}, {Label11, "Label11"}, {Image1, "Image1"}};
    for (const auto& [spot, name] : names) spot->setObjectName(QLatin1String(name));
    // Info runs from 5760 down to 6015 and the banner starts at 6000, so lowering the banner
    // beneath its siblings keeps the label on top where the two meet.
    Image1->lower();
    // The banner promises the maker's site only when there is one to open.
    hintWhileHovered(Image1, [] {
        // The lambda is asked on every enter and leave, so a site address that appears or goes
        // away later is followed without rebuilding the hint.
        return MainMenuLogic::MakerSiteAddress().isEmpty() ? QString() : QStringLiteral("Официальный сайт разработчика");
    });

    connect(Label1, &sw::HotSpot::clicked, this, &MainMenu::Label1Click);
    connect(Label2, &sw::HotSpot::clicked, this, &MainMenu::Label2Click);
    connect(Label3, &sw::HotSpot::clicked, this, &MainMenu::Label3Click);
    connect(Label4, &sw::HotSpot::clicked, this, &MainMenu::Label4Click);
    connect(Label5, &sw::HotSpot::clicked, this, &MainMenu::Label5Click);
    connect(Label7, &sw::HotSpot::clicked, this, &MainMenu::Label7Click);
    connect(Label9, &sw::HotSpot::clicked, this, &MainMenu::Label9Click);
    connect(Label11, &sw::HotSpot::clicked, this, &MainMenu::Label11Click);
    connect(Image1, &sw::HotSpot::clicked, this, &MainMenu::Image1Click);

    Timer1.setInterval(GameClock::kNormalInterval);
    Timer1.setTimerType(Qt::PreciseTimer);
    clock_ = new sw::TimerForwarder(GameClock::Timers(), this);
    clock_->bind(Timer1, u"clock");

    // EnterProfile is static, and `this` as the context drops the connection when the menu is
    // destroyed.
    connect(&sw::events(), &sw::GameEvents::profileEntered, this, &MainMenu::EnterProfile);
    // The sum shown follows every change of the money, whichever window is in front.
    connect(&sw::events(), &sw::GameEvents::moneyChanged, this,
            [this] { Label12->setText(MainMenuLogic::MoneyLabel()); });
    TravelScreens::Install(this);
    // The results come with the clock, wherever the player is.
    connect(&sw::events(), &sw::GameEvents::tournamentFinished, this, [] { TurnResultat::instance().Open(); });
}

sw::HotSpot* MainMenu::hotSpot(int left, int top, int width, int height, const QString& hint) {
    auto* h = new sw::HotSpot(this);
    h->setGeometry(sw::twRect(left, top, width, height));
    // An empty tooltip keeps the hint off a pop-up: it is shown only on the Info line.
    h->setToolTip(QString());
    hintWhileHovered(h, [hint] { return hint; });
    return h;
}

void MainMenu::hintWhileHovered(sw::HotSpot* spot, std::function<QString()> hint) {
    // The line names what is under the pointer, or nothing: a hint left behind when the pointer
    // went on, or when a box came over the menu and went, would name something else.
    sw::markWhileHovered(spot, [this, hint = std::move(hint)](bool on) {
        // The hint is read again on leaving, so the comparison below matches what the spot itself
        // wrote. For example, if the pointer passes from Label3 to Label4 and Label4's enter comes
        // first, Info already holds Label4's text, and Label3's leave then leaves it in place.
        const QString text = hint();
        if (on)
            Info->setText(text);
        else if (Info->text() == text)
            Info->clear();
    });
}

void MainMenu::EnterProfile() {
    // When the saved game cannot be entered the menu is not shown.
    if (!MainMenuLogic::EnterSavedGame()) return;
    sw::showCentred(&instance());
}

void MainMenu::StartClock() { GameClock::SetEnabled(true); }

void MainMenu::ApplyClockTimer() { clock_->Sync(); }

// The clock entry is ticked first, then Sync carries whatever that step changed in
// GameClock::Timers() over to Timer1 before its next timeout.
void MainMenu::Timer1Timer() {
    sw::timerNamed(GameClock::Timers(), u"clock").tick();
    ApplyClockTimer();
}

void MainMenu::FormActivate() {
    Label12->setText(MainMenuLogic::MoneyLabel());
    // The hand cursor appears only when there is an address for Image1Click to open.
    Image1->setCursor(MainMenuLogic::MakerSiteAddress().isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

void MainMenu::Label1Click() {
    click();
    MainMenuLogic::Exit();
}

void MainMenu::Label2Click() {
    click();
    MainMenuLogic::Save();
}

void MainMenu::Label3Click() {
    click();
    // SetForm, show, the side menu folded.
    Inventar::instance().Open(false);
}

void MainMenu::Label5Click() {
    click();
    // When the map cannot be opened the player stays on the menu.
    if (!MainMenuLogic::OpenBaseMap()) return;
    MapLarge& map = MapLarge::instance();
    // The map is refreshed, shown and brought to the front before the menu hides, so the player
    // always has a window in front.
    map.refresh();
    map.show();
    map.raise();
    map.activateWindow();
    hide();
}

void MainMenu::Label4Click() {
    click();
    Ulov::instance().ShowUlov(sw::keepnetState().UlovCount);
}

void MainMenu::Label7Click() {
    click();
    FrmTCP::instance();  // made before the entry asks it to show
    ServerStat::instance();
    Online::OpenEntry();
}

void MainMenu::Label9Click() {
    click();
    About::instance().showCentred();
}

void MainMenu::Label11Click() {
    click();
    // When the base cannot be entered nothing changes and the menu stays.
    if (!MainMenuLogic::CanGoToBase()) return;
    Baza& hub = Baza::instance();
    hub.showCentred();
    // The server hears which base the player is now in.
    Online::Send(QStringLiteral("kolplayerinbase"), {sw::playerState().BaseName});
    hide();
    hub.showWeekday(sw::playerState().WeekDayName);
    hub.showTournamentPoster();
}

void MainMenu::Image1Click() { GameFunc::OpenWebPage(MainMenuLogic::MakerSiteAddress()); }

void MainMenu::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Without the stored picture the window is filled with a plain colour, so the spots still have
    // a ground to lie on.
    const QImage& bg = sw::images().get(QStringLiteral("MainMenu.Picture1"));
    if (bg.isNull())
        p.fillRect(rect(), QColor(40, 70, 100));
    else
        p.drawImage(QPoint(0, 0), bg);
}

void MainMenu::showEvent(QShowEvent* e) {
    // Runs on every show as well as on activation, so money and banner cursor follow changes made
    // while other windows were in front.
    FormActivate();
    QWidget::showEvent(e);
}

void MainMenu::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
    QWidget::changeEvent(e);
}

// When the program's end is already requested the close is accepted without calling Exit.
void MainMenu::closeEvent(QCloseEvent* e) {
    // Closing the window is leaving the game: it saves like the exit entry, and a player who
    // chooses to stay after a failed save keeps playing.
    if (sw::ProgramEndRequested() || MainMenuLogic::Exit())
        e->accept();
    else
        e->ignore();
}
