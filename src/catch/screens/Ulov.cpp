/*
 * Draws the keepnet window from the model sw::catchState().UlovWindow and passes every click to
 * UlovLogic or GameFunc. Each keepnetChanged signal redraws the window through Refresh, which also
 * shows or hides it to match the model's Visible flag. The one window is made lazily through a
 * plain pointer, so exists() can ask without making it. follow lets other screens make the window
 * when the model first wants it shown. A double click on a fish prepares a record post and, if
 * that is ready, opens the Otpravka form.
 */
#include "catch/screens/Ulov.h"

#include <QApplication>
#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

#include "catch/Keepnet.h"
#include "catch/TrophyExport.h"
#include "catch/WebPosts.h"
#include "catch/screens/CatchWidgets.h"
#include "catch/screens/Otpravka.h"
#include "data/ImageStore.h"
#include "data/screens/StoredBackground.h"
#include "platform/GameEvents.h"
#include "platform/screens/ListRows.h"
#include "platform/screens/Look.h"
#include "state/CatchState.h"

using sw::HotSpot;

namespace {
// Stays null until instance() first runs; it is never reset, so once made the window lasts the
// program's run.
Ulov* g_window = nullptr;
}

Ulov& Ulov::instance() {
    if (!g_window) g_window = new Ulov();
    return *g_window;
}

bool Ulov::exists() { return g_window != nullptr; }

void Ulov::follow(QObject* context) {
    QObject::connect(&sw::events(), &sw::GameEvents::keepnetChanged, context, [] {
        // Once the window exists, its own connection to keepnetChanged redraws it, so this covers
        // only the first time the model asks to be visible; a model that stays hidden makes no
        // window.
        if (!exists() && sw::catchState().UlovWindow.Visible) instance().Refresh();
    });
}

Ulov::Ulov() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Ulov"));
    setWindowTitle(catch_ui::caption(QStringLiteral("Ulov"), QString(), 103));
    setFixedSize(sw::tw(7440), sw::tw(5070));
    setMouseTracking(true);

    // The top band carries the frame of the fish picture.
    Picture2 = new QLabel(this);
    Picture2->setGeometry(0, 0, width(), sw::tw(2400));
    Picture2->setScaledContents(true);
    // A missing image leaves the band empty rather than failing.
    const QImage& band = sw::images().get(QStringLiteral("Ulov.Picture2"));
    if (!band.isNull()) Picture2->setPixmap(QPixmap::fromImage(band));
    Picture2->setAttribute(Qt::WA_TransparentForMouseEvents);
    Image1 = new QLabel(Picture2);
    Image1->setGeometry(sw::twRect(240, 120, 3375, 1815));
    Image1->setAlignment(Qt::AlignCenter);

    // The chosen fish's line ends above the dark ground of the commands.
    Label1 = catch_ui::label(this, 120, 2475, 4095, 285);
    Label1->setFont(sw::verdanaFont(9.75, true));
    catch_ui::setTextColour(Label1, QStringLiteral("white"));
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    // A long species and its weight go on in a second line.
    sw::wrapRows(List1);
    List1->setGeometry(sw::twRect(120, 2880, 2415, 1980));
    List1->setFont(sw::verdanaFont(8.25));
    List1->setStyleSheet(sw::look::list("#f4f1e6", "black"));
    connect(List1, &QListWidget::itemClicked, this, [this] { List1Click(); });
    // Moving the current row with the keys selects too, but not while Refresh sets the row from
    // the model, which would send the model's own choice back to the logic.
    connect(List1, &QListWidget::currentRowChanged, this, [this] {
        if (!drawing_) List1Click();
    });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1DblClick(); });

    auto command = [this](HotSpot*& l, int top, const QString& text) {
        l = catch_ui::action(this, 2760, top, 2160, 240, text);
        l->setFont(sw::verdanaFont(8.25));
        l->setAlignment(Qt::AlignCenter);
        catch_ui::setTextColour(l, QStringLiteral("white"));
    };
    // The five commands fill their dark ground, the last clear of its foot.
    command(Label3, 2820, catch_ui::caption(QStringLiteral("Ulov"), QStringLiteral("Label3"), 245));
    command(Label5, 3060, QStringLiteral("Сохранить в файл"));
    command(Label7, 3300, catch_ui::caption(QStringLiteral("Ulov"), QStringLiteral("Label7"), 360));
    command(Label8, 3540, catch_ui::caption(QStringLiteral("Ulov"), QStringLiteral("Label8"), 361));
    command(Label9, 3780, QStringLiteral("Выпустить"));
    connect(Label3, &HotSpot::clicked, this, &Ulov::Label3Click);
    connect(Label5, &HotSpot::clicked, this, &Ulov::Label5Click);
    connect(Label7, &HotSpot::clicked, this, &Ulov::Label7Click);
    connect(Label8, &HotSpot::clicked, this, &Ulov::Label8Click);
    connect(Label9, &HotSpot::clicked, this, &Ulov::Label9Click);
    for (HotSpot* l : {Label3, Label5, Label7, Label8, Label9}) sw::boldWhileHovered(l);

    // The hint ends short of the exit label in the corner, which the full width would run under.
    Label6 = catch_ui::label(this, 2760, 4110, 3180, 870,
                             QStringLiteral("Сделайте двойной щелчек по названию рыбы, чтобы отправить результат на "
                                            "официальный сайт разработчика для участия в таблице рекордов"));
    Label6->setFont(sw::verdanaFont(6.75));
    Label6->setWordWrap(true);
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The hint's light ground begins at the label's top edge: keep the text off the frame.
    Label6->setMargin(2);
    catch_ui::setTextColour(Label6, QStringLiteral("#000080"));
    Label6->setAttribute(Qt::WA_TransparentForMouseEvents);

    Label10 = catch_ui::label(this, 5040, 2880, 2160, 240, QStringLiteral("Общий вес улова:"));
    Label10->setFont(sw::verdanaFont(8.25));
    Label10->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label10->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblTotalWeight = catch_ui::label(this, 4920, 3090, 2280, 285);
    lblTotalWeight->setFont(sw::verdanaFont(9.75, true));
    lblTotalWeight->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotalWeight->setAttribute(Qt::WA_TransparentForMouseEvents);

    Label2 = catch_ui::action(this, 6120, 4680, 1080, 255, catch_ui::caption(QStringLiteral("Ulov"), QStringLiteral("Label2"), 6));
    Label2->setFont(sw::verdanaFont(9));
    Label2->setAlignment(Qt::AlignCenter);
    catch_ui::setTextColour(Label2, QStringLiteral("white"));
    connect(Label2, &HotSpot::clicked, this, &Ulov::Label2Click);
    sw::closeOnEscape(this, Label2);
    sw::boldWhileHovered(Label2);

    connect(&sw::events(), &sw::GameEvents::keepnetChanged, this, &Ulov::Refresh);
}

void Ulov::ShowUlov(std::int32_t n) { GameFunc::ShowUlov(n); }

void Ulov::Refresh() {
    const auto& w = sw::catchState().UlovWindow;
    drawing_ = true;
    QStringList shown;
    for (int i = 0; i < List1->count(); ++i) shown << List1->item(i)->text();
    // The list is rebuilt only when its texts differ, so a redraw that changes only the selection
    // keeps the rows and their scroll position.
    if (shown != w.Rows) {
        List1->clear();
        List1->addItems(w.Rows);
    }
    // A selected row out of range, including -1 or any row of an empty list, clears the current
    // row instead.
    if (w.SelectedRow >= 0 && w.SelectedRow < List1->count()) {
        List1->setCurrentRow(w.SelectedRow);
        List1->scrollToItem(List1->item(w.SelectedRow));
    } else {
        List1->setCurrentRow(-1);
    }
    drawing_ = false;

    Label1->setText(w.SelectedText);
    // The picture is reloaded only when its name changes or nothing is shown yet, for example
    // after an earlier load gave no pixmap.
    if (w.Picture != shownPicture_ || Image1->pixmap().isNull()) {
        sw::showPicture(Image1, w.Picture);
        shownPicture_ = w.Picture;
    }
    Label3->setVisible(w.LiveBaitShown);
    Label5->setVisible(w.ExportShown);
    Label7->setVisible(w.FryShown);
    Label8->setVisible(w.SmokeShown);
    Label9->setVisible(w.ReleaseShown);
    lblTotalWeight->setText(w.TotalWeight);

    // The window follows the model: it is shown centred when the model turns visible and hidden
    // when it turns invisible; otherwise it is left as it is.
    if (w.Visible && !isVisible())
        sw::showCentred(this);
    else if (!w.Visible && isVisible())
        hide();
}

void Ulov::List1Click() {
    const int row = List1->currentRow();
    // No current row, as with an empty list or a cleared selection, sends nothing.
    if (row < 0) return;
    UlovLogic::SelectRow(row);
}

void Ulov::List1DblClick() {
    const int row = List1->currentRow();
    if (row < 0) return;
    // The logic counts entries from 1, so list row 0 is entry 1; the form opens only when the
    // check answers Ready.
    if (GameFunc::PrepareRecordPost(row + 1) == GameFunc::RecordPostCheck::Ready) Otpravka::instance().Open();
}

void Ulov::Label2Click() { UlovLogic::Close(); }
void Ulov::Label3Click() { UlovLogic::MakeLiveBait(); }
void Ulov::Label5Click() { GameFunc::ExportTrophy(UlovLogic::SelectedEntry()); }
void Ulov::Label7Click() { UlovLogic::Fry(); }
void Ulov::Label8Click() { UlovLogic::Smoke(); }
void Ulov::Label9Click() { UlovLogic::Release(); }

void Ulov::mouseMoveEvent(QMouseEvent* e) {
    // With mouse tracking on, a move over the window's own ground reaches here and unbolds all six
    // commands that a hover may have left bold.
    for (HotSpot* l : {Label2, Label3, Label5, Label9, Label8, Label7}) sw::setBold(l, false);
    QWidget::mouseMoveEvent(e);
}

void Ulov::changeEvent(QEvent* e) {
    // Only losing activation to another window is passed to UlovLogic::Deactivate; activation
    // coming back does nothing here.
    if (e->type() == QEvent::ActivationChange && sw::lostToAnotherWindow(this)) UlovLogic::Deactivate();
    QWidget::changeEvent(e);
}

void Ulov::paintEvent(QPaintEvent*) { sw::paintStoredBackground(this, QStringLiteral("Ulov.Picture1")); }
