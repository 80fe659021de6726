/*
 * The hub window of the base: its background picture, transparent zone spots over the buildings,
 * hidden picture buttons that appear while the pointer is in a zone, a header of text labels and a
 * tournament poster. The constructor lays all of these out and subscribes to sw::events(), so the
 * header, clock, weekday and poster follow the game state. Each time the window is shown or
 * activated, FormActivate redraws the header and hides every button, and moving over the bare
 * background hides them too. Leaving by the exit label or the close button hides the hub and
 * brings back the main menu.
 */
#include "base/screens/Baza.h"

#include <QCloseEvent>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPainter>

#include "base/BazaLogic.h"
#include "base/MainMenuLogic.h"
#include "base/screens/Bar.h"
#include "base/screens/BaseInfo.h"
#include "base/screens/Gastronom.h"
#include "base/screens/MainMenu.h"
#include "catch/screens/FishOcenka.h"
#include "catch/screens/TabRecord.h"
#include "catch/screens/frmSellAllFish.h"
#include "data/GameFunc.h"
#include "data/ImageStore.h"
#include "data/SetLanguage.h"
#include "data/screens/StoredBackground.h"
#include "online/screens/OnlineTurnir.h"
#include "platform/GameEvents.h"
#include "platform/screens/Look.h"
#include "platform/screens/PictureButton.h"
#include "state/ConfigState.h"
#include "state/HubState.h"
#include "state/PlayerState.h"
#include "state/RegionState.h"
#include "tackle/screens/Shop.h"
#include "travel/screens/PropertyScreens.h"
#include "travel/screens/RegionForm.h"
#include "world/BazaHeader.h"
#include "world/GameClock.h"
#include "world/Tournament.h"
#include "world/screens/Instru.h"

using sw::twRect;

namespace {
// Header labels are transparent to the mouse, so a move over them reaches Baza::mouseMoveEvent and
// hides the picture buttons, just as over the bare background.
QLabel* headerLabel(QWidget* parent, int left, int top, int width, int height, double points, bool bold,
                    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(parent);
    l->setGeometry(twRect(left, top, width, height));
    l->setFont(sw::arialFont(points, bold));
    l->setAlignment(align);
    l->setStyleSheet(sw::look::text("#1c2733"));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}
}  // namespace

// Made on the first call and kept in a function-local static pointer, so every call returns the
// same window; the destructor is private, so code outside the class cannot delete it.
Baza& Baza::instance() {
    static Baza* b = new Baza();
    return *b;
}

Baza::Baza() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Baza"));
    setWindowTitle(QStringLiteral("Рыболовная база"));
    setFixedSize(sw::tw(9165), sw::tw(6885));
    // Mouse tracking lets moves with no button held reach mouseMoveEvent, which is how the buttons
    // go away once the pointer is back on the background.
    setMouseTracking(true);
    // The white window colour shows wherever paintEvent finds no background image.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    B_Name = headerLabel(this, 240, 150, 4380, 330, 11, true);
    B_KolNarod = headerLabel(this, 240, 450, 4380, 270, 9, false);
    Label5 = headerLabel(this, 6540, 150, 2400, 330, 11, true, Qt::AlignRight | Qt::AlignVCenter);
    Label6 = headerLabel(this, 7620, 450, 1320, 270, 9, true, Qt::AlignRight | Qt::AlignVCenter);
    Label11 = headerLabel(this, 6540, 450, 1200, 270, 9, false);
    Info = headerLabel(this, 2250, 6300, 4665, 360, 9, false, Qt::AlignCenter);

    Label2 = new sw::HotSpot(this);
    Label2->setGeometry(twRect(7950, 6300, 1050, 390));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setText(SetLanguage::Caption(QStringLiteral("Baza"), QStringLiteral("Label2")));
    Label2->setStyleSheet(sw::look::text("#1c2733"));
    setLabel2Bold(false);
    connect(Label2, &sw::HotSpot::clicked, this, &Baza::Label2Click);
    // Escape is tied to the exit label through sw::closeOnEscape, and hovering that label turns it
    // bold.
    sw::closeOnEscape(this, Label2);
    sw::markWhileHovered(Label2, [this](bool on) { setLabel2Bold(on); });

    // Each zone spot is written through the reference into its member, named after its number, and
    // given the hint text that is fetched once here for the Info line.
    auto zone = [this](sw::HotSpot*& z, int n, int left, int top, int width, int height, int hint) {
        z = new sw::HotSpot(this);
        z->setObjectName(QStringLiteral("Label%1").arg(n));
        z->setGeometry(twRect(left, top, width, height));
        z->setCursor(Qt::ArrowCursor);
        const QString text = sw::Text(hint);
        // The zone's pictures lie over it: they stay while the pointer is on one of them and go
        // when it leaves the zone.
        sw::markWhileHovered(z, [this, z, n, text](bool on) {
            // Moving from the zone spot onto a picture button that lies on it also reports off, so
            // the buttons hide only when the pointer is really outside the zone or the hub is
            // hidden: zone 1 spans 1200..5655 across and 1440..3855 down, so moving onto button 1
            // at 2040,1560 is still inside and the buttons stay.
            if (on) {
                ShowZone(n);
                Info->setText(text);
            } else if (!z->rect().contains(z->mapFromGlobal(QCursor::pos())) || !isVisible()) {
                HidePictures();
            }
        });
    };
    // Zone numbers must match the cases in ShowZone, and each is also the suffix of the zone's
    // object name; zone 3, for example, is named Label3.
    zone(Label1, 1, 1200, 1440, 4455, 2415, 115);
    zone(Label3, 3, 7800, 1560, 1335, 2295, 159);
    zone(Label10, 10, 5640, 1560, 1815, 2295, 257);

    placePictures();
    placePoster();

    // The clock starts from the player's stored hour and minute, and after that the clockShown
    // signal keeps it.
    Label6->setText(sw::ClockTimeText(sw::playerState().GameHour, sw::playerState().GameMinute));
    connect(&sw::events(), &sw::GameEvents::hubHeaderChanged, this, &Baza::showHeader);
    connect(&sw::events(), &sw::GameEvents::clockShown, this, [this](const QString& time) { showClock(time); });
    connect(&sw::events(), &sw::GameEvents::weekdayChanged, this, &Baza::showWeekday);
    // A purchase behind one of the doors, and anglers coming or going, show in the header at
    // once; a tournament announced while the hub is open puts up its poster.
    connect(&sw::events(), &sw::GameEvents::moneyChanged, this, &Baza::refreshHeaderIfShown);
    connect(&sw::events(), &sw::GameEvents::anglersChanged, this, &Baza::refreshHeaderIfShown);
    // Only a visible hub puts up or takes down the poster on this signal.
    connect(&sw::events(), &sw::GameEvents::tournamentChanged, this, [this] {
        if (isVisible()) showTournamentPoster();
    });
}

Baza::~Baza() = default;

void Baza::placePictures() {
    // The picture buttons to what the base offers, where they stand on the picture; a few
    // appear only where the base has them (ShowZone).
    const struct {
        // Each entry gives the button's slot in Image, its place on the picture, the symbol and
        // tint of its tile, the Info hint, and a plain function pointer, which the captureless
        // lambdas below convert to.
        int n;
        int left, top;
        const char16_t* symbol;
        QColor tint;
        QString hint;
        void (*open)(Baza&);
    } pictures[] = {
        {1, 2040, 1560, u"⚖", QColor(120, 70, 20), sw::Text(110), [](Baza& b) { b.Image1Click(); }},
        {2, 2760, 1560, u"$", QColor(30, 110, 40), sw::Text(111), [](Baza& b) { b.Image2Click(); }},
        {3, 1320, 1560, u"⚓", QColor(20, 60, 110), sw::Text(14), [](Baza& b) { b.Image3Click(); }},
        {4, 8280, 1560, u"☕", QColor(150, 90, 20), sw::Text(160), [](Baza& b) { b.Image4Click(); }},
        {5, 3480, 1560, u"✉", QColor(90, 70, 40), sw::Text(165), [](Baza&) { BaseInfo::instance().Open(); }},
        {6, 4200, 1560, u"⚑", QColor(170, 30, 20), sw::Text(204), [](Baza& b) { b.Image6Click(); }},
        {7, 6240, 1560, u"♕", QColor(150, 110, 20), sw::Text(256), [](Baza& b) { b.Image7Click(); }},
        {9, 1320, 3000, u"✉", QColor(40, 100, 60), sw::Text(308), [](Baza&) { BuyLicense::instance().Open(); }},
        {10, 2040, 3000, u"★", QColor(170, 120, 10), sw::Text(324), [](Baza& b) { b.Image10Click(); }},
        {11, 2760, 3000, u"♨", QColor(170, 110, 40), sw::Text(344), [](Baza& b) { b.Image11Click(); }},
        {12, 3480, 3000, u"⌂", QColor(60, 110, 30), sw::Text(369), [](Baza&) { Nedvizhimost::instance().Open(); }},
        {13, 4200, 3000, u"☸", QColor(30, 70, 150), sw::Text(384), [](Baza&) { BuyCar::instance().Open(); }},
        {14, 4920, 3000, u"✈", QColor(20, 110, 160), sw::Text(386),
         [](Baza&) {
             if (BazaLogic::ToursOffered()) Tur::instance().Open();
         }},
        {15, 2400, 2280, u"♣", QColor(120, 40, 30), sw::Text(415), [](Baza&) { EnterClub::instance().Open(); }},
        {16, 3120, 2280, u"⚔", QColor(30, 60, 140), sw::Text(428), [](Baza& b) { b.Image16Click(); }},
        {17, 3840, 2280, u"✍", QColor(40, 90, 40), QStringLiteral("Online Журнал"),
         [](Baza& b) { b.Image17Click(); }},
    };
    // Buttons start hidden and only ShowZone reveals them; hovering one puts its hint in Info, and
    // a click calls its open function with this hub. Slot 8 has no entry and stays null, and both
    // HidePictures and ShowZone skip null slots.
    for (const auto& p : pictures) {
        auto* b = new sw::PictureButton(QString::fromUtf16(p.symbol), p.tint, this);
        b->setGeometry(twRect(p.left, p.top, 645, 630));
        b->hide();
        connect(b, &sw::HotSpot::hovered, this, [this, hint = p.hint] { Info->setText(hint); });
        connect(b, &sw::HotSpot::clicked, this, [this, open = p.open] { open(*this); });
        Image[static_cast<std::size_t>(p.n)] = b;
    }
}

void Baza::placePoster() {
    // The tournament poster, shown in the week of a tournament at this base.
    auto* poster = new QLabel(this);
    Picture1 = poster;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twRect(5100, 4080, 3750, 2160));
    poster->setScaledContents(true);
    poster->setPixmap(QPixmap::fromImage(sw::images().get(QStringLiteral("Baza.Picture1"))));
    poster->setStyleSheet(sw::look::poster());
    // The three texts are children of the poster, so their positions are measured from its corner
    // and they hide and show with it.
    auto posterLabel = [this](QLabel*& l, const char* name, int left, int top, int width, int height, double points,
                              bool bold, const char* colour) {
        l = new QLabel(SetLanguage::Caption(QStringLiteral("Baza"), QString::fromLatin1(name)), Picture1);
        l->setGeometry(twRect(left, top, width, height));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(sw::verdanaFont(points, bold));
        l->setStyleSheet(sw::look::text(colour));
    };
    // Heading and sponsor on the sky, the notice on the water beside the cup.
    posterLabel(Label7, "Label7", 150, 150, 3450, 360, 10, true, "#10233a");
    posterLabel(Label8, "Label8", 150, 570, 3450, 720, 8.25, true, "#10233a");
    posterLabel(Label9, "Label9", 120, 1530, 2730, 600, 7.5, false, "#ffffff");
    // The poster stays hidden until MainMenuLogic::PosterShown, asked through
    // showTournamentPoster, allows it.
    Picture1->hide();
}

void Baza::showCentred() { sw::showCentred(this); }

void Baza::refreshHeaderIfShown() {
    if (isVisible()) GameFunc::ShowBazaHeader();
}

// This runs on every show and on every gain of activation, so the header is fresh and no button is
// left showing from the last visit.
void Baza::FormActivate() {
    GameFunc::ShowBazaHeader();
    HidePictures();
}

void Baza::HidePictures() {
    for (sw::PictureButton* b : Image)
        if (b) b->hide();
}

void Baza::ShowZone(int zone) {
    static constexpr int kZone1[] = {1, 2, 3, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    auto show = [this](int n) {
        // The magazine has nowhere to go without the maker's site.
        if (n == 17 && BazaLogic::MagazineAddress().isEmpty()) return;
        // A shown button is raised above the zone spot and the siblings it overlaps, so it is
        // drawn on top and takes the pointer.
        if (sw::PictureButton* b = Image[static_cast<std::size_t>(n)]) {
            b->show();
            b->raise();
        }
    };
    // Zone 1 shows 14 buttons, zone 3 only button 4 and zone 10 only button 7; any other number
    // shows nothing.
    if (zone == 1)
        for (int n : kZone1) show(n);
    else if (zone == 3)
        show(4);
    else if (zone == 10)
        show(7);
}

// PosterShown decides and also hands back the sponsor through the out-parameter. When it says no,
// the poster hides; otherwise the sponsor text replaces Label8's caption before the poster is
// shown.
void Baza::showTournamentPoster() {
    QString sponsor;
    if (!MainMenuLogic::PosterShown(&sponsor)) {
        Picture1->hide();
        return;
    }
    Label8->setText(sponsor);
    Picture1->show();
}

// An empty anglers line keeps the previous text instead of blanking the label, while the base name
// and the money line are always overwritten.
void Baza::showHeader() {
    const auto& h = sw::hubState().BazaHeader;
    B_Name->setText(h.BaseName);
    if (!h.Anglers.isEmpty()) B_KolNarod->setText(h.Anglers);
    Label5->setText(h.MoneyLine);
}

void Baza::showClock(const QString& time) { Label6->setText(time); }
void Baza::showWeekday(const QString& weekday) { Label11->setText(weekday); }

// The hub hides first, and then the main menu is shown, raised and activated, so it ends up in
// front with the focus.
void Baza::Label2Click() {
    ModSound::PlayWave(QStringLiteral("\\Sound\\clback.wav"));
    hide();
    MainMenu& m = MainMenu::instance();
    m.show();
    m.raise();
    m.activateWindow();
}

void Baza::Image1Click() { FishOcenka::instance().Open(); }

void Baza::Image2Click() {
    if (BazaLogic::PrepareSellAll()) frmSellAllFish::instance().ShowModal();
}

// Nothing happens unless registration is open and Tournament::Register succeeds; then the
// instructions window opens and both the hub and the main menu are hidden.
void Baza::Image7Click() {
    if (BazaLogic::TournamentRegistration() != BazaLogic::Registration::Open) return;
    if (!Tournament::Register()) return;
    Instru::instance().Open();
    hide();
    MainMenu::instance().hide();
}

void Baza::Image10Click() { TabRecord::instance().Open(); }

void Baza::Image4Click() { Bar::instance().Enter(); }

void Baza::Image11Click() {
    if (BazaLogic::GroceryOpen()) Gastronom::instance().Open();
}

void Baza::Image3Click() {
    Shop& shop = Shop::instance();
    // The backToBase connection is made only on the first visit; connecting on every click would
    // call showCentred once for each click made so far.
    if (!shopConnected_) {
        // The shop's back labels return here.
        connect(&shop, &Shop::backToBase, this, &Baza::showCentred);
        shopConnected_ = true;
    }
    shop.Open();
    hide();
}

// The voucher panel flag is cleared before SyncVoucherPanel, so the region window opens with the
// panel hidden.
void Baza::Image6Click() {
    sw::regionState().VoucherPanelVisible = false;
    RegionForm::instance().SyncVoucherPanel();
    RegionForm::instance().showCentred();
}

void Baza::Image16Click() {
    OnlineTurnir::instance().Open();
}

void Baza::Image17Click() { GameFunc::OpenWebPage(BazaLogic::MagazineAddress()); }

void Baza::setLabel2Bold(bool bold) { Label2->setFont(sw::arialFont(9, bold)); }

void Baza::paintEvent(QPaintEvent*) {
    // The painted picture is noted under the window's name first; the image is then drawn unscaled
    // from the top-left corner.
    sw::notePaintedPicture(this, QStringLiteral("Baza"));
    QPainter p(this);
    const QImage& bg = sw::images().get(QStringLiteral("Baza"));
    if (!bg.isNull()) p.drawImage(QPoint(0, 0), bg);
}

void Baza::showEvent(QShowEvent* e) {
    FormActivate();
    QWidget::showEvent(e);
}

void Baza::changeEvent(QEvent* e) {
    // Only gaining activation refreshes the window; losing it does nothing here, unlike the small
    // windows, which hide when they lose it.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
    QWidget::changeEvent(e);
}

void Baza::closeEvent(QCloseEvent* e) {
    // Closing the hub is leaving it: the main menu comes back, and the game is never left
    // without a window (which would end it unsaved).
    e->ignore();
    Label2Click();
}

// This is reached only for moves over the background or over the mouse-transparent labels, since
// the zone spots and buttons get their own moves. It clears the hover state of both the pictures
// and the exit label.
void Baza::mouseMoveEvent(QMouseEvent* e) {
    HidePictures();
    setLabel2Bold(false);
    QWidget::mouseMoveEvent(e);
}
