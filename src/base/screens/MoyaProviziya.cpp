/*
 * The provisions window: two spots choose the food or the drinks shelf, List1 shows that shelf's
 * rows, a click selects a row and shows its picture and the portions line, and a double click
 * consumes from the selected row. ProvisionsLogic keeps the shelf and the selection, and the
 * portions text is read back from baseLifeState after each step, so the window holds no state of
 * its own. The instance is made on the first call of instance(), so exists() can ask without
 * building it.
 */
#include "base/screens/MoyaProviziya.h"

#include <QEvent>
#include <QListWidget>

#include "base/Provisions.h"
#include "base/screens/ShelfWidgets.h"
#include "data/GameFunc.h"
#include "data/SetLanguage.h"
#include "data/screens/StoredBackground.h"
#include "platform/screens/ListRows.h"
#include "platform/screens/Look.h"
#include "platform/screens/TwipsWidgets.h"
#include "state/BaseLifeState.h"

using sw::makeLabel;
using sw::makeSpot;

namespace {
MoyaProviziya*& instanceSlot() {
    static MoyaProviziya* w = nullptr;
    return w;
}
}  // namespace

MoyaProviziya& MoyaProviziya::instance() {
    if (!instanceSlot()) instanceSlot() = new MoyaProviziya();
    return *instanceSlot();
}

bool MoyaProviziya::exists() { return instanceSlot() != nullptr; }

MoyaProviziya::MoyaProviziya() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("MoyaProviziya"));
    setWindowTitle(QStringLiteral("Мои припасы"));
    setFixedSize(sw::tw(6000), sw::tw(4500));
    setMouseTracking(true);

    Label3 = makeSpot(this, 180, 600, 1320, 1500);
    Label5 = makeSpot(this, 180, 2250, 1320, 1500);
    connect(Label3, &sw::HotSpot::clicked, this, &MoyaProviziya::Label3Click);
    connect(Label5, &sw::HotSpot::clicked, this, &MoyaProviziya::Label5Click);

    List1 = base_ui::makeShelfList(this, {1710, 600, 2490, 2940}, QStringLiteral("#6a3a1a"));
    connect(List1, &QListWidget::itemClicked, this, [this] { List1Click(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1DblClick(); });

    Image1 = makeLabel(this, 4380, 600, 1500, 1500);
    Image1->setAlignment(Qt::AlignCenter);

    Label1 = base_ui::makeShelfInfoLine(this, {1710, 3690, 2490, 300});

    Label4 = sw::makeCaptionSpot(this, {4800, 4050, 1050, 360},
                                 SetLanguage::Caption(QStringLiteral("MoyaProviziya"), QStringLiteral("Label4")),
                                 base_ui::kShelfInk);
    sw::boldWhileHovered(Label4);
    // Closing only hides: nothing here needs saving.
    connect(Label4, &sw::HotSpot::clicked, this, &QWidget::hide);
    sw::closeOnEscape(this, Label4);
}

void MoyaProviziya::Open() {
    // After Activate the list, the portions line and the picture stay empty until a shelf is
    // chosen.
    ProvisionsLogic::Activate();
    List1->clear();
    Label1->clear();
    Image1->clear();
    sw::showCentred(this);
}

void MoyaProviziya::fill(const QStringList& rows, int select) {
    sw::showNewRows(List1, rows);
    // The row asked for is checked against the rows actually shown: with select 0 on an empty
    // shelf, or a selectRow of -1, the picture is cleared instead. The portions line is rewritten
    // either way.
    if (select >= 0 && select < List1->count()) {
        List1->setCurrentRow(select);
        sw::showPicture(Image1, ProvisionsLogic::Picture(select));
    } else {
        Image1->clear();
    }
    Label1->setText(sw::baseLifeState().ProvisionsPortions);
}

void MoyaProviziya::Label3Click() {
    const QStringList rows = ProvisionsLogic::ChooseShelf(GroceryLogic::kFood);
    // Select(0) is called only when the shelf has a row 0, so the logic is never handed a row that
    // does not exist.
    if (!rows.isEmpty()) ProvisionsLogic::Select(0);
    fill(rows, 0);
}

void MoyaProviziya::Label5Click() {
    const QStringList rows = ProvisionsLogic::ChooseShelf(GroceryLogic::kDrinks);
    if (!rows.isEmpty()) ProvisionsLogic::Select(0);
    fill(rows, 0);
}

void MoyaProviziya::List1Click() {
    const int row = List1->currentRow();
    // The selection goes to the logic first, since the portions line read next belongs to the
    // selected row.
    ProvisionsLogic::Select(row);
    Label1->setText(sw::baseLifeState().ProvisionsPortions);
    sw::showPicture(Image1, ProvisionsLogic::Picture(row));
}

void MoyaProviziya::List1DblClick() {
    if (List1->selectedItems().isEmpty()) return;
    // When the consumed row is removed, the list is rebuilt from Rows and the selection moves to
    // r.selectRow; otherwise only the portions line changes.
    const auto r = ProvisionsLogic::Consume(List1->currentRow());
    if (r.removed)
        fill(ProvisionsLogic::Rows(), r.selectRow);
    else
        Label1->setText(sw::baseLifeState().ProvisionsPortions);
}

void MoyaProviziya::mouseMoveEvent(QMouseEvent* e) {
    sw::setBold(Label4, false);
    QWidget::mouseMoveEvent(e);
}

void MoyaProviziya::changeEvent(QEvent* e) {
    // Losing the focus to another window plays the back sound and hides the window.
    if (e->type() == QEvent::ActivationChange && sw::lostToAnotherWindow(this)) {
        ModSound::PlayWave(QStringLiteral("\\Sound\\clback.wav"));
        hide();
    }
    QWidget::changeEvent(e);
}

void MoyaProviziya::paintEvent(QPaintEvent*) { sw::paintStoredBackground(this, QStringLiteral("MoyaProviziya")); }
