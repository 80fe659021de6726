/*
 * Builds the backpack window and routes each control through InventoryLogic, which supplies every
 * picture, text and row shown. Choosing a rod in Combo1 shows it and, through SetSpinDev, its four
 * mounted parts. A tab of the sliding side menu fills List1 with item texts and the hidden List2
 * with their serials, row for row, and clicks on List1 turn the selected row back into a serial
 * for details or use. Timer1 moves the side-menu picture; the tabs and the texts beside the menu
 * follow only when it stops, through moveSideMenu and showTextsBesideSideMenu.
 */
#include "tackle/screens/Inventar.h"

#include <QComboBox>
#include <QEvent>
#include <QListWidget>

#include "base/screens/Mixer.h"
#include "catch/screens/frmSellAllFish.h"
#include "data/GameFunc.h"
#include "data/ImageStore.h"
#include "data/SetLanguage.h"
#include "data/screens/StoredBackground.h"
#include "platform/Numbers.h"
#include "platform/UiPort.h"
#include "platform/screens/ListRows.h"
#include "platform/screens/Look.h"
#include "platform/screens/TwipsWidgets.h"
#include "state/ConfigState.h"
#include "state/InventoryState.h"
#include "tackle/Inventory.h"
#include "tackle/screens/Inv_Others.h"

using sw::twRect;
using sw::makeLabel;
using sw::makeSpot;

namespace {
// The list kinds of the five side-menu tabs, top to bottom: tab i (But_Menu i+1) passes
// kTabKinds[i] to OpenTab.
const char* const kTabKinds[] = {"bles", "leska", "hook", "prof", "kat"};
// Where the side menu stops when it slides out: the picture wholly in the window, its tabs
// short of the frame along the window's right edge.
constexpr int kSideOut = 7860;  // twips
// Looks a caption up in the language table under this form's name.
QString caption(const char* control) {
    return SetLanguage::Caption(QStringLiteral("Inventar"), QString::fromLatin1(control));
}
}  // namespace

// A heap object held by a function-local static: built on the first call and not deleted
// afterwards.
Inventar& Inventar::instance() {
    static Inventar* w = new Inventar();
    return *w;
}

Inventar::Inventar() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Inventar"));
    setWindowTitle(SetLanguage::Caption(QStringLiteral("Inventar")));
    // Sizes and positions throughout are given in twips and converted by sw::tw.
    setFixedSize(sw::tw(8970), sw::tw(5985));
    setMouseTracking(true);
    const QString white = sw::look::text("white");

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(twRect(480, 120, 2655, 330));
    // activated fires only on a user's choice, so the index changes SetForm makes in code do not
    // reach Combo1Click.
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this](int r) { Combo1Click(r); });
    Label3 = makeLabel(this, 480, 480, 2655, 300, white);
    makeLabel(this, 600, 840, 2415, 3330, sw::look::fill("white"));
    Image_Spin = makeLabel(this, 720, 960, 2175, 3135);
    Image_Spin->setAlignment(Qt::AlignCenter);
    auto* l1 = makeLabel(this, 3240, 120, 1600, 300, white);
    l1->setText(caption("Label1"));

    // The rod's parts top down, numbered as the rules number them: hook, line (its name
    // written, it has no picture), bait, reel.
    QLabel* Inventar::* const parts[] = {&Inventar::Image3, &Inventar::Label5, &Inventar::Image6,
                                          &Inventar::Image7};
    const char* const partNames[] = {"Image3", "Label5", "Image6", "Image7"};
    // k runs 1..4 to match the slot numbers SlotClick and SlotDblClick take; the spots stand 1280
    // twips apart, with tops at 880, 2160, 3440 and 4720.
    for (int k = 1; k <= 4; ++k) {
        auto* s = makeSpot(this, 3600, 880 + (k - 1) * 1280, 1095, 975);
        s->setObjectName(QLatin1String(partNames[k - 1]));
        s->setAlignment(Qt::AlignCenter);
        connect(s, &sw::HotSpot::clicked, this, [this, k] { SlotClick(k); });
        connect(s, &sw::HotSpot::doubleClicked, this, [this, k] { SlotDblClick(k); });
        // Stores the spot in the member that parts names, so Image3, Label5, Image6 and Image7 are
        // all hot spots.
        this->*parts[k - 1] = s;
    }
    Label5->setWordWrap(true);
    Label5->setFont(sw::verdanaFont(7));
    Label5->setStyleSheet(white);
    // Dark text where the picture has its light boxes, light text on its dark panels (the slot
    // info under the rod, the item details on the right).
    const QString dark = sw::look::text("#202020");
    Label10 = makeLabel(this, 600, 4680, 2900, 255, white);
    Label8 = makeLabel(this, 600, 4920, 2900, 255, white);
    Label13 = makeSpot(this, 1200, 4320, 2000, 300);
    Label13->setText(caption("Label13"));
    Label13->setStyleSheet(sw::look::text("yellow"));
    // Label13 starts hidden; only Combo1Click shows it and only InventHide hides it again.
    Label13->hide();
    connect(Label13, &sw::HotSpot::clicked, this, [this] { Label13Click(); });

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(twRect(4920, 120, 2655, 1920));
    connect(List1, &QListWidget::itemClicked, this, [this] { List1Click(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1DblClick(); });
    // The hidden twin of List1: row r holds the serial of List1's row r.
    List2 = new QListWidget(this);
    List2->hide();
    makeLabel(this, 4920, 2160, 2655, 2775, sw::look::fill("white"));
    Image2 = makeLabel(this, 5040, 2280, 2295, 2295);
    Image2->setAlignment(Qt::AlignCenter);
    Label6 = makeLabel(this, 7680, 1320, 1185, 735, white);
    Label6->setWordWrap(true);
    Label7 = makeLabel(this, 7680, 2160, 1185, 2775, white);
    Label7->setFont(sw::verdanaFont(7));
    Label7->setWordWrap(true);
    Label7->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label7->setText(caption("Label7"));
    // In give mode the hint's place says so: to whom a double click hands the item.
    GiveCaption = makeLabel(this, 7680, 2160, 1185, 2775, sw::look::text("#ffe7a8"));
    GiveCaption->setFont(sw::verdanaFont(7, true));
    GiveCaption->setWordWrap(true);
    GiveCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    GiveCaption->hide();

    // Created after the texts on the right so that the menu picture and tabs stack above them when
    // slid out.
    placeSideMenu();

    // Each of the two bottom links sits on its own light box of the picture, apart from the other.
    auto* others = makeSpot(this, 7620, 5160, 1200, 300);
    others->setText(caption("Label12"));
    others->setAlignment(Qt::AlignCenter);
    others->setStyleSheet(dark);
    connect(others, &sw::HotSpot::clicked, this, [] { Inv_Others::instance().Open(); });
    auto* close = makeSpot(this, 7620, 5565, 1200, 300);
    close->setText(caption("Label11"));
    close->setAlignment(Qt::AlignCenter);
    close->setStyleSheet(dark);
    connect(close, &sw::HotSpot::clicked, this, [this] {
        InventHide();
        ModSound::PlayWave(QStringLiteral("\\Sound\\clback.wav"));
    });
    sw::closeOnEscape(this, close);
    auto* mixer = makeSpot(this, 6480, 5280, 735, 615);
    mixer->setObjectName(QStringLiteral("Label14"));
    connect(mixer, &sw::HotSpot::clicked, this, [] { Mixer::instance().Open(); });

    // These three are reset to normal weight by mouseMoveEvent.
    boldOnHover_ = {close, others, Label13};
    for (sw::HotSpot* s : boldOnHover_) sw::boldWhileHovered(s);

    // Each 30 ms tick moves the side menu one step.
    Timer1.setInterval(30);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Tick(); });
}

void Inventar::mouseMoveEvent(QMouseEvent* e) {
    // Moves that reach the window itself, off its child widgets, turn the three hover labels back
    // to normal weight.
    for (sw::HotSpot* s : boldOnHover_) sw::setBold(s, false);
    QWidget::mouseMoveEvent(e);
}

// SetForm runs before showing so no rod or part from the last visit is on screen.
void Inventar::Open(bool fromScene) {
    SetForm();
    showGiveMode();
    sw::centreOnScreen(this);
    show();
    raise();
    activateWindow();
    InventoryLogic::Activate();
    List1->clear();
    sw::inventoryState().InventoryFromScene = fromScene;
    // Parks the side menu right of the window (9000 twips, beyond the 8970-twip width), which also
    // lets the texts beside it show.
    sideLeft_ = 9000;
    moveSideMenu();
}

void Inventar::SetForm() {
    Combo1->clear();
    Combo1->setPlaceholderText(sw::Text(45));
    Combo1->setCurrentIndex(-1);
    for (QLabel* l : {Image_Spin, Image3, Image6, Image7}) l->clear();
    Label5->clear();
    Label3->clear();
    List1->clear();
    List2->clear();
    Combo1->addItems(InventoryLogic::RodNames());
    Combo1->setCurrentIndex(-1);
}

void Inventar::showGiveMode() {
    // An empty recipient means no give mode: GiveCaption gets empty text, and
    // showTextsBesideSideMenu reads that as not giving.
    const QString recipient = InventoryLogic::GiveRecipient();
    // The receiver's name is read whole, however long the name he chose.
    sw::setWholeText(GiveCaption,
                     recipient.isEmpty()
                         ? QString()
                         : QStringLiteral("Передать игроку:\n%1\n\nДвойной щелчок по предмету в списке передаёт его.")
                               .arg(recipient));
    showTextsBesideSideMenu();
}

void Inventar::showTextsBesideSideMenu() {
    // While the menu is out or on its way out they step aside whole: a strip of them left
    // showing beside the menu would read as words cut off.
    const bool clear = sideLeft_ >= 9000 && !(Timer1.isActive() && sideOpening_);
    // Give mode is read from GiveCaption's text, as set by showGiveMode.
    const bool giving = !GiveCaption->text().isEmpty();
    Label6->setVisible(clear);
    GiveCaption->setVisible(clear && giving);
    Label7->setVisible(clear && !giving);
}

void Inventar::SetSpinDev(int rod) {
    const auto v = InventoryLogic::SpinDev(rod);
    sw::showPicture(Image3, v.hookPicture);
    Label5->setText(v.lineText);
    sw::showPicture(Image6, v.baitPicture);
    sw::showPicture(Image7, v.reelPicture);
}

void Inventar::InventHide() {
    InventoryLogic::Hide();
    hide();
    Label13->hide();
}

void Inventar::fillList(const QString& listKind, bool sizeWords) {
    // sizeWords is true from a tab click and false when redrawing after an item is used.
    const auto v = InventoryLogic::OpenTab(listKind, sizeWords);
    sw::showPicture(Image2, v.picture);
    QStringList texts, serials;
    for (const auto& r : v.rows) {
        texts << r.text;
        serials << QString::number(r.serial);
    }
    // Both lists are filled from the same rows in the same order, which keeps List1 and List2
    // aligned for selectedSerial.
    sw::showNewRows(List1, texts);
    sw::showNewRows(List2, serials);
}

void Inventar::OpenTab(const QString& listKind) {
    fillList(listKind, true);
    // A tab click while the menu is out starts the slide back in; one already sliding keeps its
    // direction.
    if (!Timer1.isActive()) {
        sideOpening_ = false;
        Timer1.start();
    }
}

void Inventar::Combo1Click(int row) {
    // Cleared first, so a declined choice leaves no slot info from the previous rod.
    Label10->clear();
    Label8->clear();
    const auto c = InventoryLogic::ChooseRod(row);
    // With no rod chosen, the rod picture and parts stay as they were.
    if (!c.chosen) return;
    sw::showPicture(Image_Spin, c.rodPicture);
    Label3->setText(c.loadText);
    SetSpinDev(sw::inventoryState().InventRod);
    if (c.showPutOnWater) Label13->show();
}

namespace {
// The serial the hidden twin list holds for the selected row; 0 with none selected.
std::int32_t selectedSerial(QListWidget* list, QListWidget* serials) {
    // Also returns 0 when List2 is shorter than List1's selected row, so a mismatch never reads
    // past the twin list.
    const int r = list->currentRow();
    if (r < 0 || list->selectedItems().isEmpty() || r >= serials->count()) return 0;
    return static_cast<std::int32_t>(sw::Val(serials->item(r)->text()));
}
}  // namespace

void Inventar::List1Click() {
    const auto d = InventoryLogic::DetailsOf(selectedSerial(List1, List2));
    if (d.pictureSet) sw::showPicture(Image2, d.picture);
    if (d.infoSet) Label6->setText(d.info);
}

void Inventar::List1DblClick() {
    // Cleared first so the used item's details do not remain after the list changes.
    Label6->clear();
    const std::int32_t serial = selectedSerial(List1, List2);
    // 0 stands for no selection, so nothing is used.
    if (serial == 0) return;
    switch (InventoryLogic::UseItem(serial)) {
    case InventoryLogic::UseResult::Nothing:
        return;
    case InventoryLogic::UseResult::Redraw:
        redrawAfterUse();
        return;
    case InventoryLogic::UseResult::HideWindow:
        InventoryLogic::Deactivate();
        InventHide();
        return;
    case InventoryLogic::UseResult::OfferDiscard:
        askDiscard();
        return;
    }
}

void Inventar::redrawAfterUse() {
    SetSpinDev(sw::inventoryState().InventRod);
    const QString kind = sw::inventoryState().InventListKind;
    // Refills the tab last opened, as recorded in the inventory state.
    fillList(kind, false);
}

void Inventar::askDiscard() {
    // The window is hidden before the box opens.
    InventHide();
    // The box answers on its own and brings the backpack back after a discard question.
    frmSellAllFish::instance().Open();
}

void Inventar::SlotClick(int slot) {
    Label10->clear();
    Label8->clear();
    // Slots 1..4 map to the enum's values 0..3.
    const auto s = InventoryLogic::SlotClick(static_cast<InventoryLogic::Slot>(slot - 1));
    Label10->setText(s.label10);
    Label8->setText(s.label8);
}

void Inventar::SlotDblClick(int slot) {
    // Only a successful take-off redraws the mounted parts.
    if (InventoryLogic::TakeOff(static_cast<InventoryLogic::Slot>(slot - 1)))
        SetSpinDev(sw::inventoryState().InventRod);
}

void Inventar::Label13Click() {
    // The window closes only if the rod was put on the water.
    if (InventoryLogic::PutRodOnWater()) InventHide();
}

void Inventar::MenuExtClick() {
    // Clicks during a slide are ignored, so a slide is never reversed midway.
    if (Timer1.isActive()) return;
    sideOpening_ = true;
    Timer1.start();
    showTextsBesideSideMenu();
}

void Inventar::Timer1Tick() {
    // The step grows by 50 twips a tick. Opening from 9000 with step 50: 8950, 8850, 8700, 8500,
    // 8250, 7950, then 7600, clamped to kSideOut 7860. A stop resets the step to 0, so the next
    // slide's first tick does not move.
    const int s = sideStep_;
    if (sideOpening_) {
        sideLeft_ -= s;
        sideStep_ = s + 50;
        if (sideLeft_ <= kSideOut) {
            sideLeft_ = kSideOut;
            sideStep_ = 0;
            Timer1.stop();
        }
    } else {
        sideLeft_ += s;
        sideStep_ = s + 50;
        if (sideLeft_ >= 9000) {
            sideLeft_ = 9000;
            sideStep_ = 0;
            Timer1.stop();
        }
    }
    // Only the picture moves during the slide; the tabs follow once the timer has stopped.
    Image1->move(sw::tw(sideLeft_), sw::tw(360));
    if (!Timer1.isActive()) moveSideMenu();
}

void Inventar::placeSideMenu() {
    // The picture of the side menu, parked right of the window until the arrow slides it out,
    // and its five tabs.
    Image1 = makeLabel(this, 9000, 360, 1080, 4500);
    // The stored image is scaled to the label's 1080x4500-twip size.
    Image1->setPixmap(QPixmap::fromImage(sw::images().get(QStringLiteral("Inventar.Image1"))).scaled(Image1->size()));
    auto* menuExt = makeSpot(this, 8310, 750, 540, 495);
    menuExt->setObjectName(QStringLiteral("MenuExt"));
    menuExt->setToolTip(QStringLiteral("Разделы снастей: блёсны, леска, крючки, наживка, катушки"));
    menuExt->setCursor(Qt::PointingHandCursor);
    connect(menuExt, &sw::HotSpot::clicked, this, [this] { MenuExtClick(); });
    // Tabs stand 870 twips apart from a top of 450, 80 twips inside the picture's left edge;
    // moveSideMenu keeps the same offsets.
    for (int i = 0; i < 5; ++i) {
        tabs_[static_cast<std::size_t>(i)] = makeSpot(this, 9080, 450 + i * 870, 960, 840);
        tabs_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("But_Menu%1").arg(i + 1));
        const QString kind = QString::fromLatin1(kTabKinds[i]);
        connect(tabs_[static_cast<std::size_t>(i)], &sw::HotSpot::clicked, this, [this, kind] { OpenTab(kind); });
    }
}

void Inventar::moveSideMenu() {
    Image1->move(sw::tw(sideLeft_), sw::tw(360));
    // Raised every time so the picture and then each tab sit above the other widgets.
    Image1->raise();
    for (int i = 0; i < 5; ++i) {
        auto* t = tabs_[static_cast<std::size_t>(i)];
        t->move(sw::tw(sideLeft_ + 80), sw::tw(450 + i * 870));
        t->raise();
    }
    showTextsBesideSideMenu();
}

void Inventar::changeEvent(QEvent* e) {
    // On regaining focus the window refreshes its logic and empties List1, unless the focus is
    // coming back from the game's own message box.
    if (e->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            // Back from the game's message about what he did here, the player finds the
            // backpack as he left it.
            if (!sw::backFromOwnMessage(this)) {
                InventoryLogic::Activate();
                List1->clear();
            }
        } else if (sw::lostToAnotherWindow(this)) {
            // Losing focus to another window closes the backpack with the back sound; InventHide
            // calls InventoryLogic::Hide before Deactivate runs.
            InventHide();
            ModSound::PlayWave(QStringLiteral("\\Sound\\clback.wav"));
            InventoryLogic::Deactivate();
        }
    }
    QWidget::changeEvent(e);
}

void Inventar::paintEvent(QPaintEvent*) { sw::paintStoredBackground(this, QStringLiteral("Inventar.Picture1")); }
