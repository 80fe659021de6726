/*
 * The groundbait mixer window: three category spots choose what stock List2 shows, a double click
 * moves a stock row into the bowl shown in List3, the make spot turns the bowl into a mix listed
 * in List1, and a double click in List1 chooses the mix in use. MixerLogic holds every decision
 * and all the data; the window hands it row numbers and rewrites its lists from what it returns,
 * mostly through refill. Each way out that the code shows, the close spot, choosing a mix or
 * losing the focus to another window, goes through closeMixer, which clears the bowl before
 * hiding.
 */
#include "base/screens/Mixer.h"

#include <QEvent>
#include <QListWidget>

#include "base/MixerLogic.h"
#include "data/GameFunc.h"
#include "data/SetLanguage.h"
#include "data/screens/StoredBackground.h"
#include "platform/screens/ListRows.h"
#include "platform/screens/Look.h"
#include "platform/screens/TwipsWidgets.h"

using sw::makeLabel;
using sw::makeSpot;

namespace {
const QString kCaption = sw::look::text("#ffe7a8");
// Transparent lists let the stored background show through, with dark ink on it.
const QString kListStyle = sw::look::list("transparent", "#2a1a08", "#7a4a1a");

// Captions are looked up by control name under the "Mixer" form.
QString caption(const char* control) { return SetLanguage::Caption(QStringLiteral("Mixer"), QString::fromLatin1(control)); }

QListWidget* list(QWidget* parent, int left, int top, int width, int height) {
    auto* l = new QListWidget(parent);
    l->setGeometry(sw::twRect(left, top, width, height));
    l->setFont(sw::verdanaFont(8.25));
    l->setStyleSheet(kListStyle);
    return l;
}
}  // namespace

Mixer& Mixer::instance() {
    static Mixer* w = new Mixer();
    return *w;
}

Mixer::Mixer() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Mixer"));
    setWindowTitle(QStringLiteral("Прикормка"));
    setFixedSize(sw::tw(7500), sw::tw(5400));
    setMouseTracking(true);

    // One spot per category down the left edge: each is 1050 high and the next starts 120 below it
    // (600 + 1050 + 120 = 1770).
    const struct { int top; const char* category; } spots[] = {
        {600, "prik"}, {1770, "prof"}, {2940, "arom"}};
    for (const auto& s : spots) {
        sw::HotSpot* spot = makeSpot(this, 180, s.top, 1350, 1050);
        const QString category = QString::fromLatin1(s.category);
        connect(spot, &sw::HotSpot::clicked, this, [this, category] { ShowCategory(category); });
    }

    auto captionLabel = [this](int left, int top, int width, const char* control) {
        QLabel* l = makeLabel(this, left, top, width, 240, kCaption);
        l->setText(caption(control));
        l->setFont(sw::verdanaFont(8.25, true));
    };
    captionLabel(1650, 570, 2550, "Label4");
    captionLabel(4350, 570, 3000, "Label3");
    captionLabel(1650, 2970, 2550, "Label19");

    List2 = list(this, 1695, 870, 2460, 1950);
    List1 = list(this, 4395, 870, 2910, 1950);
    List3 = list(this, 1695, 3270, 2460, 1350);
    // The bowl list only shows what lies in the bowl; nothing can be chosen there.
    List3->setSelectionMode(QAbstractItemView::NoSelection);
    connect(List2, &QListWidget::itemDoubleClicked, this, [this] { List2DblClick(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1DblClick(); });

    auto command = [this](int left, int top, const QString& text) {
        return sw::makeCaptionSpot(this, {left, top, 1350, 360}, text, QStringLiteral("#2a1a08"));
    };
    Label2 = command(4500, 4050, caption("Label2"));
    Label8 = command(6000, 4050, caption("Label8"));
    Label1 = command(6000, 4890, caption("Label1"));
    connect(Label2, &sw::HotSpot::clicked, this, &Mixer::Label2Click);
    connect(Label8, &sw::HotSpot::clicked, this, &Mixer::Label8Click);
    connect(Label1, &sw::HotSpot::clicked, this, &Mixer::Label1Click);
    sw::closeOnEscape(this, Label1);
    sw::boldWhileHovered(Label8);
}

void Mixer::Open() {
    // The mixes are listed at once, while stock and bowl stay empty until a category is chosen.
    sw::showNewRows(List1, MixerLogic::Activate());
    List2->clear();
    List3->clear();
    sw::showCentred(this);
}

void Mixer::refill(Stock stock) {
    if (stock == Stock::New) {
        sw::showNewRows(List2, MixerLogic::StockRows());
    } else {
        List2->clear();
        List2->addItems(MixerLogic::StockRows());
    }
    List3->clear();
    List3->addItems(MixerLogic::BowlRows());
}

void Mixer::ShowCategory(const QString& category) {
    MixerLogic::ShowCategory(category);
    refill(Stock::New);
}

void Mixer::List2DblClick() {
    // With no row selected, currentRow cannot be trusted to mean a chosen row, so nothing goes to
    // the logic.
    if (List2->selectedItems().isEmpty()) return;
    if (MixerLogic::PutIntoBowl(List2->currentRow())) refill();
}

void Mixer::Label2Click() {
    // A NoBase result leaves every list as it was; any other result relists the mixes and refills
    // stock and bowl.
    if (MixerLogic::MakeMix() == MixerLogic::Make::NoBase) return;
    List1->clear();
    List1->addItems(MixerLogic::MixNames());
    refill();
}

void Mixer::Label8Click() {
    MixerLogic::ClearBowl();
    refill();
}

void Mixer::List1DblClick() {
    // An empty selection passes -1, and the window closes only when ChooseMix returns true.
    if (MixerLogic::ChooseMix(List1->selectedItems().isEmpty() ? -1 : List1->currentRow())) closeMixer();
}

void Mixer::Label1Click() { closeMixer(); }

void Mixer::closeMixer() {
    // What lies in the bowl stays in the stock.
    MixerLogic::ClearBowl();
    hide();
}

void Mixer::mouseMoveEvent(QMouseEvent* e) {
    // Mouse tracking is on, so any move over the window's own ground takes off the bold that
    // boldWhileHovered put on Label8.
    sw::setBold(Label8, false);
    QWidget::mouseMoveEvent(e);
}

void Mixer::changeEvent(QEvent* e) {
    // Losing the focus to another window plays the back sound and closes as the close spot does,
    // bowl cleared.
    if (e->type() == QEvent::ActivationChange && sw::lostToAnotherWindow(this)) {
        ModSound::PlayWave(QStringLiteral("\\Sound\\clback.wav"));
        closeMixer();
    }
    QWidget::changeEvent(e);
}

void Mixer::paintEvent(QPaintEvent*) { sw::paintStoredBackground(this, QStringLiteral("Mixer")); }
