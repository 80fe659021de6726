/*
 * Two tool windows. Inv_Others is a menu of five captioned hot spots that open other possession
 * windows, plus a check box for item exchange during online play. ecform lists the player's echo
 * sounders and lets one be chosen. Each window is a single instance built on first use and reused
 * afterwards. Both hide when sw::lostToAnotherWindow reports that activation went elsewhere, and
 * both paint a stored background named after the window.
 */
#include "tackle/screens/Inv_Others.h"

#include <QCheckBox>
#include <QEvent>
#include <QListWidget>

#include "base/screens/MoyaProviziya.h"
#include "catch/screens/MyInfo.h"
#include "data/GameFunc.h"
#include "data/SetLanguage.h"
#include "data/screens/StoredBackground.h"
#include "platform/screens/ListRows.h"
#include "platform/screens/Look.h"
#include "platform/screens/TwipsWidgets.h"
#include "state/InventoryState.h"
#include "tackle/Possessions.h"
#include "travel/screens/PropertyScreens.h"

using sw::twRect;
using sw::makeLabel;
using sw::makeSpot;

Inv_Others& Inv_Others::instance() {
    // Created on the first call and never deleted, so its widgets and connections persist between
    // openings.
    static Inv_Others* w = new Inv_Others();
    return *w;
}

Inv_Others::Inv_Others() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Inv_Others"));
    setWindowTitle(QStringLiteral("Имущество"));
    setFixedSize(sw::tw(3720), sw::tw(6000));
    setMouseTracking(true);
    struct Entry {
        int left, top, width, height;
        const char* caption;
        int which;
    };
    // Geometry is in twips, converted by the sw helpers. `which` picks the window the hot spot
    // opens.
    const Entry entries[] = {{360, 240, 3135, 735, "Label1", 1},  {240, 1080, 3255, 735, "Label4", 2},
                             {240, 1920, 3255, 735, "Label7", 3}, {360, 2760, 3135, 735, "Label9", 4},
                             {360, 3600, 3135, 855, "Label10", 5}};
    for (const auto& e : entries) {
        auto* spot = makeSpot(this, e.left, e.top, e.width, e.height);
        spot->setText(SetLanguage::Caption(QStringLiteral("Inv_Others"), QString::fromLatin1(e.caption)));
        spot->setAlignment(Qt::AlignCenter);
        // The caption is centred beside the icon painted at the left end of its row; every row's
        // plate starts where the narrow rows start, so the wider hot spots keep their captions in
        // line with the others.
        spot->setContentsMargins(sw::tw(720) + sw::tw(360) - sw::tw(e.left), 0, 0, 0);
        spot->setWordWrap(true);
        spot->setFont(sw::verdanaFont(11, true));
        spot->setStyleSheet(sw::look::text("white"));
        const int which = e.which;
        connect(spot, &sw::HotSpot::clicked, this, [which] {
            switch (which) {
            case 1:
                ecform::instance().Open();
                break;
            case 2:
                MyInfo::instance().Open();
                break;
            case 3:
                MyLicezsii::instance().Open();
                break;
            case 4:
                MoyaProviziya::instance().Open();
                break;
            default:
                // The fifth spot does nothing unless Possessions::HousesAllowed() returns true.
                if (Possessions::HousesAllowed()) MyNedvizh::instance().Open();
                break;
            }
        });
    }
    // The caption wraps in a label of its own beside the box: a check box never wraps its text.
    auto* panel = makeLabel(this, 360, 4440, 3015, 735, sw::look::fill("#808000"));
    chkOnlineTransfers = new QCheckBox(panel);
    // This uses pixel geometry, not twips: the box sits 4 pixels in and spans the panel's height.
    chkOnlineTransfers->setGeometry(4, 0, 20, panel->height());
    auto* chkCaption = makeLabel(panel, 360, 0, 2600, 735, sw::look::text("white"));
    chkCaption->setText(QStringLiteral("Включить обмен вещей во время онлайн игры."));
    chkCaption->setWordWrap(true);
    // Toggling writes straight through to Possessions::SetExchange. Open sets the box from the
    // inventory state, which also emits toggled whenever the value changes.
    connect(chkOnlineTransfers, &QCheckBox::toggled, this, [](bool on) { Possessions::SetExchange(on); });
    auto* close = makeSpot(this, 1680, 5520, 375, 255);
    close->setText(QStringLiteral("X"));
    close->setAlignment(Qt::AlignCenter);
    close->setStyleSheet(sw::look::text("white"));
    connect(close, &sw::HotSpot::clicked, this, &QWidget::hide);
    sw::closeOnEscape(this, close);
    close->setFont(sw::verdanaFont(9));
    sw::boldWhileHovered(close);
    // Kept so that mouseMoveEvent can reset the close label's font.
    Label2 = close;
}

void Inv_Others::mouseMoveEvent(QMouseEvent* e) {
    // A move over the window itself, not over the close label, sets the close label back to plain
    // 9-point Verdana.
    Label2->setFont(sw::verdanaFont(9));
    QWidget::mouseMoveEvent(e);
}

void Inv_Others::Open() {
    chkOnlineTransfers->setChecked(sw::inventoryState().ExchangeEnabled);
    sw::centreOnScreen(this);
    show();
    raise();
    activateWindow();
}

void Inv_Others::changeEvent(QEvent* e) {
    // The sound plays only for this window, not for ecform.
    if (e->type() == QEvent::ActivationChange && sw::lostToAnotherWindow(this)) {
        ModSound::PlayWave(QStringLiteral("\\Sound\\clback.wav"));
        hide();
    }
    QWidget::changeEvent(e);
}

void Inv_Others::paintEvent(QPaintEvent*) { sw::paintStoredBackground(this, QStringLiteral("Inv_Others")); }

ecform& ecform::instance() {
    static ecform* w = new ecform();
    return *w;
}

ecform::ecform() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("ecform"));
    setWindowTitle(QStringLiteral("Эхолоты"));
    setFixedSize(sw::tw(4545), sw::tw(3630));
    List1 = new QListWidget(this);
    List1->setGeometry(twRect(2280, 120, 2130, 2550));
    connect(List1, &QListWidget::itemClicked, this, [this] { List1Click(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1DblClick(); });
    Image1 = makeLabel(this, 120, 120, 2055, 1815);
    Image1->setAlignment(Qt::AlignCenter);
    Label2 = makeLabel(this, 120, 2760, 3540, 780, sw::look::text("white"));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* close = makeSpot(this, 3720, 2790, 675, 675);
    connect(close, &sw::HotSpot::clicked, this, &QWidget::hide);
    sw::closeOnEscape(this, close);
}

void ecform::Open() {
    sw::showNewRows(List1, Possessions::EchoSounderRows());
    sw::centreOnScreen(this);
    show();
    raise();
    activateWindow();
}

void ecform::List1Click() {
    QListWidgetItem* item = List1->currentItem();
    // Passes the clicked row's text, or an empty string when no row is current. When the result is
    // not shown, picture and description stay as they were; the description changes only when
    // descriptionSet is true.
    const auto v = Possessions::ShowEchoSounder(item ? item->text() : QString());
    if (!v.shown) return;
    sw::showPicture(Image1, v.picture);
    if (v.descriptionSet) Label2->setText(v.description);
}

void ecform::List1DblClick() {
    // Passes -1 when nothing is selected, otherwise the current row, and closes the window either
    // way.
    Possessions::ChooseEchoSounder(List1->selectedItems().isEmpty() ? -1 : List1->currentRow());
    hide();
}

void ecform::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && sw::lostToAnotherWindow(this)) hide();
    QWidget::changeEvent(e);
}

void ecform::paintEvent(QPaintEvent*) { sw::paintStoredBackground(this, QStringLiteral("ecform")); }
