/*
 * Builds the shop window once and then runs it from hot spots, the goods list and two timers.
 * Choosing a category starts Timer1: its ticks slide the Stvorka2 door up and the Stvorka1 door
 * right, fill the list through AddDataIn once the upper door is fully off the top, and then slide
 * both back. A click on a row shows its details, and a double click buys it through ShopLogic.
 * That purchase may open the size choice (Picture3), and BuyBles then completes it for the
 * remembered lure. Purchase messages go to Label3, and Timer2 clears them; the money label follows
 * moneyChanged.
 */
#include "tackle/screens/Shop.h"

#include <QListWidget>
#include <QPainter>

#include "base/MainMenuLogic.h"
#include "data/GameFunc.h"
#include "data/ImageStore.h"
#include "data/SetLanguage.h"
#include "platform/GameEvents.h"
#include "platform/screens/ListRows.h"
#include "platform/screens/Look.h"
#include "platform/screens/TwipsWidgets.h"
#include "state/ConfigState.h"
#include "state/InventoryState.h"

using sw::twRect;
using sw::makeLabel;
using sw::makeSpot;

namespace {
// Height of the upper door in twips; Timer1Tick compares its top against minus this value to tell
// when the door has fully left the window.
constexpr int kStvorka2Height = 3495;
}  // namespace

// The shop is created on the first call and never deleted, so every later call returns the same
// window with its list, timers and choices as they were left.
Shop& Shop::instance() {
    static Shop* shop = new Shop();
    return *shop;
}

Shop::Shop() : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Shop"));
    setWindowTitle(sw::Text(14));
    setFixedSize(sw::tw(8970), sw::tw(5700));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, sw::bgrColor(0x008080FF));
    setPalette(pal);

    struct Category {
        int left, top, width, height;
        const char* key;
        int hint;
    };
    // Each row gives a category hot spot's twips rectangle, the key passed to ChooseCategory and
    // the text number shown in But_info while the mouse is over it.
    const Category categories[] = {
        {3000, 4800, 855, 735, "speen", 15}, {3840, 4080, 855, 855, "leska", 16}, {4800, 3960, 975, 855, "hook", 17},
        {5880, 3960, 855, 855, "bles", 18},  {6840, 3960, 975, 855, "prof", 19},  {7920, 3960, 855, 855, "akses", 21},
    };
    // Wide enough for the longest hint ("reels and accessories"); the picture's light box matches.
    But_info = makeLabel(this, 4080, 5160, 3000, 375, sw::look::text("black"));
    But_info->setFont(sw::verdanaFont(12));
    for (const auto& c : categories) {
        auto* spot = makeSpot(this, c.left, c.top, c.width, c.height);
        const QString key = QString::fromLatin1(c.key);
        const int hint = c.hint;
        // The key and the hint are captured by value, so each connection keeps its own row's
        // values after the loop ends.
        connect(spot, &sw::HotSpot::clicked, this, [this, key] { ChooseCategory(key); });
        connect(spot, &sw::HotSpot::hovered, this, [this, hint] { But_info->setText(sw::Text(hint)); });
    }

    Stvorka2 = makeLabel(this, 2520, 0, 3375, kStvorka2Height);
    Stvorka2->setPixmap(QPixmap::fromImage(sw::images().get(QStringLiteral("Shop.Stvorka2"))).scaled(Stvorka2->size()));
    Picture2 = makeLabel(this, 2760, 120, 3135, 3015);
    Image1 = makeLabel(Picture2, 120, 120, 2895, 2775);
    Image1->setAlignment(Qt::AlignCenter);

    Stvorka1 = makeLabel(this, 6240, 0, 2730, 3600);
    Stvorka1->setPixmap(QPixmap::fromImage(sw::images().get(QStringLiteral("Shop.Stvorka1"))).scaled(Stvorka1->size()));
    List1 = new QListWidget(this);
    List1->setGeometry(twRect(6360, 120, 2460, 3150));
    List1->setFont(sw::verdanaFont(9.75));
    List1->setStyleSheet(sw::look::counterList());
    connect(List1, &QListWidget::itemClicked, this, [this] { List1Click(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1DblClick(); });

    Picture3 = makeLabel(this, 6360, 120, 1815, 735);
    // makeLabel returns a QLabel, which Picture3 holds as a plain QWidget, so the cast is needed
    // to reach setPixmap.
    static_cast<QLabel*>(Picture3)->setPixmap(
        QPixmap::fromImage(sw::images().get(QStringLiteral("Shop.Picture3"))).scaled(Picture3->size()));
    Picture3->hide();
    const struct {
        sw::HotSpot** spot;
        int top;
        const char* control;
        const char* size;
    } sizes[] = {{&Label9, 0, "Label9", "m"}, {&Label10, 240, "Label10", "s"}, {&Label11, 480, "Label11", "b"}};
    // Each entry creates one size button 240 twips below the previous one inside Picture3,
    // captioned from the language table, whose click buys in size "m", "s" or "b".
    for (const auto& s : sizes) {
        *s.spot = makeSpot(Picture3, 120, s.top, 1575, 255);
        (*s.spot)->setFont(sw::verdanaFont(8.25, true));
        (*s.spot)->setText(SetLanguage::Caption(QStringLiteral("Shop"), QString::fromLatin1(s.control)));
        const QString size = QString::fromLatin1(s.size);
        connect(*s.spot, &sw::HotSpot::clicked, this, [this, size] { BuyBles(size); });
    }
    // Another row chosen by the mouse or the keys, or the rows gone: the size choice was for
    // the lure that was chosen.
    connect(List1, &QListWidget::currentRowChanged, this, [this] { closeSizeChoice(); });

    Info1 = makeLabel(this, 120, 840, 2175, 255);
    Info2 = makeLabel(this, 120, 1320, 2295, 1335);
    Info3 = makeLabel(this, 120, 2760, 2295, 495);
    for (QLabel* l : {Info1, Info2, Info3}) {
        // Kept off the edge of the light box the picture puts under them.
        l->setContentsMargins(4, 0, 2, 0);
        l->setFont(sw::verdanaFont(9));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // Wide enough for the longest purchase message, up to the rods on the counter.
    Label3 = makeLabel(this, 240, 5280, 2700, 375, sw::look::text("black"));
    Label3->setFont(sw::verdanaFont(9.75));
    LabelMoney = makeLabel(this, 7200, 4920, 1455, 255, sw::look::text("white"));
    LabelMoney->setFont(sw::verdanaFont(8.25));
    LabelMoney->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelMoney->setContentsMargins(0, 0, 4, 0);  // off the dark plate's rounded edge

    // Both lie on the picture's door and plate, inside the window's edge.
    auto* back = makeSpot(this, 7770, 5310, 1110, 270);
    back->setText(SetLanguage::Caption(QStringLiteral("Shop"), QStringLiteral("Label8")));
    back->setFont(sw::verdanaFont(9));
    back->setAlignment(Qt::AlignCenter);
    // Only this label plays the back sound; Escape is routed to it, and the larger butBack spot
    // leaves without sound.
    connect(back, &sw::HotSpot::clicked, this, [this] { leave(true); });
    sw::closeOnEscape(this, back);
    auto* butBack = makeSpot(this, 7260, 5190, 1650, 420);
    connect(butBack, &sw::HotSpot::clicked, this, [this] { leave(false); });
    auto* site = makeSpot(this, 120, 120, 2175, 735);
    connect(site, &sw::HotSpot::clicked, this, [this] { Label12Click(); });

    Timer1.setInterval(30);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Tick(); });
    Timer2.setInterval(3000);
    // A single-shot status line: the timer stops itself and empties Label3 three seconds after the
    // last status call restarted it.
    connect(&Timer2, &QTimer::timeout, this, [this] {
        Timer2.stop();
        Label3->clear();
    });
    placePanels();
    connect(&sw::events(), &sw::GameEvents::moneyChanged, this, &Shop::writeMoney);
}

void Shop::Open() {
    sw::centreOnScreen(this);
    show();
    raise();
    activateWindow();
    ShopSkip();
}

void Shop::ShopSkip() {
    // Sets the doors' direction back to outbound and empties the list, but leaves the category,
    // the item picture, the detail lines and a running Timer1 as they are.
    closeSizeChoice();
    outbound_ = true;
    List1->clear();
    rows_.clear();
    writeMoney();
}

void Shop::ChooseCategory(const QString& key) {
    closeSizeChoice();
    sw::inventoryState().ShopCategory = key;
    StartAnim();
}

// Every call restarts from closed doors, even in the middle of a running animation, because the
// positions and the step are reset here.
void Shop::StartAnim() {
    Timer1.start();
    step_ = 50;
    outbound_ = true;
    stvorka2Top_ = 0;
    stvorka1Left_ = 6240;
    Info1->clear();
    Info2->clear();
    Info3->clear();
    placePanels();
}

void Shop::AddDataIn(const QString& key) {
    rows_ = ShopLogic::Listing(key);
    QStringList texts;
    for (const auto& r : rows_) texts << r.text;
    sw::showNewRows(List1, texts);
    const QString picture = ShopLogic::ListingPicture(key);
    if (!picture.isEmpty()) sw::showPicture(Image1, picture);
}

// The step grows by 30 each tick, starting at 50. Going out, the door's top is -3430 after 14
// ticks and -3900 after 15, so the 15th tick clamps it to -3495, turns the direction and fills the
// list. Coming back, the step restarts at 80, and after 14 ticks the top reaches -45 or above,
// which stops the timer and puts both doors back at rest.
void Shop::Timer1Tick() {
    if (outbound_) {
        stvorka2Top_ -= step_;
        stvorka1Left_ += step_;
    } else {
        stvorka2Top_ += step_;
        stvorka1Left_ -= step_;
    }
    if (stvorka2Top_ + kStvorka2Height < 0) {
        stvorka2Top_ = -kStvorka2Height;
        outbound_ = false;
        step_ = 50;
        sw::showPicture(Image1, QStringLiteral("\\images\\pic\\clear.jpg"));
        AddDataIn(sw::inventoryState().ShopCategory);
    }
    // The outbound test above leaves the top at -3495 on the tick it turns, so this test cannot
    // also fire on that same tick.
    if (stvorka2Top_ + kStvorka2Height >= 3450 && !outbound_) {
        outbound_ = true;
        step_ = 50;
        Timer1.stop();
        stvorka2Top_ = 0;
        stvorka1Left_ = 6240;
    }
    step_ += 30;
    placePanels();
}

// Picture2 rides 120 twips inside the upper door and the list rides 120 twips inside the right
// door. The size choice is raised so the moving list never covers it.
void Shop::placePanels() {
    Stvorka2->move(sw::tw(2520), sw::tw(stvorka2Top_));
    Picture2->move(sw::tw(2760), sw::tw(stvorka2Top_ + 120));
    Stvorka1->move(sw::tw(stvorka1Left_), 0);
    List1->move(sw::tw(stvorka1Left_ + 120), sw::tw(120));
    Picture3->raise();
}

// Returns a pointer into rows_, which stays valid only until AddDataIn replaces the rows; it
// returns null when no row is current or selected, or when the list's row has no matching entry.
const ShopLogic::ShopRow* Shop::selectedRow() const {
    const int r = List1->currentRow();
    if (r < 0 || r >= static_cast<int>(rows_.size()) || List1->selectedItems().isEmpty()) return nullptr;
    return &rows_[static_cast<std::size_t>(r)];
}

// The row index of List1 is the index into rows_, because AddDataIn shows the texts in the order
// of rows_. The second and third detail lines are overwritten only when the details say so, and
// otherwise keep their earlier text.
void Shop::List1Click() {
    closeSizeChoice();
    const auto* row = selectedRow();
    if (!row) return;
    const auto d = ShopLogic::DetailsOf(*row);
    if (d.pictureSet) sw::showPicture(Image1, d.picture);
    Info1->setText(d.info1);
    if (d.info2Set) Info2->setText(d.info2);
    if (d.info3Set) Info3->setText(d.info3);
}

// A lure that needs a size is not bought here: the size choice opens for it, and BuyBles makes the
// purchase.
void Shop::List1DblClick() {
    const auto* row = selectedRow();
    if (!row) return;
    const auto o = ShopLogic::Buy(*row);
    if (o == ShopLogic::Outcome::ChooseSize) {
        openSizeChoice(*row);
        return;
    }
    status(o);
}

// The lure is copied out first because closeSizeChoice resets the optional that holds it.
void Shop::BuyBles(const QString& size) {
    if (!sizeChoiceFor_) return;
    const ShopLogic::ShopRow lure = *sizeChoiceFor_;
    closeSizeChoice();
    status(ShopLogic::BuyLure(lure, size));
}

void Shop::openSizeChoice(const ShopLogic::ShopRow& row) {
    sizeChoiceFor_ = row;
    Picture3->show();
    Picture3->raise();
}

void Shop::closeSizeChoice() {
    sizeChoiceFor_.reset();
    Picture3->hide();
}

// An outcome with no text leaves the current message and its countdown untouched.
void Shop::status(ShopLogic::Outcome o) {
    const QString text = ShopLogic::StatusText(o);
    if (text.isEmpty()) return;
    Label3->setText(text);
    Timer2.start();
}

void Shop::writeMoney() { LabelMoney->setText(ShopLogic::MoneyText()); }

// The size choice is closed before hiding, so a reopened shop never offers a size for an old lure.
void Shop::leave(bool sound) {
    closeSizeChoice();
    if (sound) ModSound::PlayWave(QStringLiteral("\\Sound\\clback.wav"));
    hide();
    emit backToBase();
}

// The maker's site behind the shop's sign is the configured site; without one the sign stays quiet.
void Shop::Label12Click() {
    const QString site = MainMenuLogic::MakerSiteAddress();
    if (!site.isEmpty()) GameFunc::OpenWebPage(site);
}

// Until the background image loads, the window shows only the palette colour set in the
// constructor.
void Shop::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QImage& bg = sw::images().get(QStringLiteral("Shop.Picture1"));
    if (!bg.isNull()) p.drawImage(QRect(0, 0, sw::tw(9000), sw::tw(5700)), bg);
}
