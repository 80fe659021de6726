#include "base/screens/Bar.h"

#include "fishing/screens/Scene.h"
#include "online/MdTCP.h"

#include <QCloseEvent>
#include <algorithm>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include "base/BarLogic.h"
#include "base/BarMenuLogic.h"
#include "base/screens/BarMenu.h"
#include "base/screens/BarTraders.h"
#include "base/screens/Baza.h"
#include "data/ImageStore.h"
#include "data/SetLanguage.h"
#include "data/screens/StoredBackground.h"
#include "platform/GameEvents.h"
#include "platform/TextCodec.h"
#include "platform/screens/ListRows.h"
#include "platform/screens/Look.h"
#include "platform/screens/TimerForwarder.h"
#include "platform/screens/TwipsWidgets.h"
#include "state/AiState.h"
#include "state/BaseLifeState.h"
#include "state/ConfigState.h"
#include "state/PlayerState.h"
#include "state/SceneControlState.h"
#include "tackle/screens/Prodazha.h"
#include "world/GameClock.h"

using sw::twRect;
using sw::makeLabel;

namespace {
Bar*& instanceSlot() {
    static Bar* b = nullptr;
    return b;
}

const QString kLight = sw::look::text("#f4e6c0");
// The conversation's box (twips), and the chat line that opens over its foot.
constexpr int kConversationTop = 2700;
constexpr int kConversationHeight = 2055;
constexpr int kChatLineTop = 4440;
const QString kListStyle = sw::look::list("transparent", "#f4ecd8", "rgba(240, 200, 120, 90)");

QString caption(const char* control) { return SetLanguage::Caption(QStringLiteral("Bar"), QString::fromLatin1(control)); }
}  // namespace

Bar& Bar::instance() {
    if (!instanceSlot()) instanceSlot() = new Bar();
    return *instanceSlot();
}

bool Bar::exists() { return instanceSlot() != nullptr; }

Bar::Bar() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Bar"));
    setWindowTitle(sw::Text(160));
    setFixedSize(sw::tw(9000), sw::tw(6300));
    setMouseTracking(true);

    // Clock and needs over the shelves.
    lblClock = makeLabel(this, 5880, 135, 2850, 270, kLight);
    lblClock->setFont(sw::arialFont(9, true));
    lblClock->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto needsRow = [this](int top, const QString& name, const QColor& colour) {
        QLabel* caption = makeLabel(this, 5880, top, 1350, 240, kLight);
        caption->setFont(sw::verdanaFont(7));
        caption->setText(name);
        makeLabel(this, 7230, top + 45, 1500, 150, sw::look::fill("rgba(0, 0, 0, 120)"));
        QLabel* bar = makeLabel(this, 7230, top + 45, 0, 150, sw::look::fill(colour.name()));
        return bar;
    };
    LabelEat = needsRow(420, QStringLiteral("Сытость"), QColor(60, 170, 60));
    LabelAlc = needsRow(615, QStringLiteral("Хмель"), QColor(200, 60, 40));

    Image2 = makeLabel(this, 3225, 465, 1500, 1890);
    Image2->setScaledContents(true);
    Image2->hide();

    Label2 = makeLabel(this, 240, 2370, 1350, 240, kLight);
    Label2->setFont(sw::verdanaFont(8.25, true));
    Label2->setText(caption("Label2"));
    Label3 = makeLabel(this, 1620, 2370, 1080, 240, kLight);
    Label3->setFont(sw::verdanaFont(8.25, true));

    List1 = new QListWidget(this);
    // The lists stop a pixel short of the foot of their dark grounds.
    List1->setGeometry(twRect(300, 2700, 2640, 2055));
    List1->setFont(sw::verdanaFont(8.25));
    List1->setStyleSheet(kListStyle);
    List1->setFocusPolicy(Qt::NoFocus);
    // A long name goes on in a second line.
    sw::wrapRows(List1);
    connect(List1, &QListWidget::itemClicked, this, [this] { List1Click(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1DblClick(); });

    List2 = new QListWidget(this);
    List2->setGeometry(twRect(3180, kConversationTop, 5460, kConversationHeight));
    List2->setFont(sw::verdanaFont(8.25));
    List2->setStyleSheet(kListStyle);
    // A long line goes on in further lines, and one without blanks is broken anywhere.
    sw::wrapRows(List2);
    List2->setFocusPolicy(Qt::NoFocus);
    List2->setSelectionMode(QAbstractItemView::SingleSelection);

    Frame5 = new QWidget(this);
    Frame5->setGeometry(twRect(3180, kChatLineTop, 5460, 360));
    Text3 = new QLineEdit(Frame5);
    Text3->setGeometry(0, 0, sw::tw(4380), sw::tw(360));
    Text3->setMaxLength(80);
    Text3->setFont(sw::verdanaFont(8.25));
    sw::keepEscape(Text3);
    Command9 = new QPushButton(QStringLiteral("Послать"), Frame5);
    Command9->setGeometry(sw::tw(4440), 0, sw::tw(1020), sw::tw(360));
    Command9->setFont(sw::verdanaFont(8.25));
    connect(Command9, &QPushButton::clicked, this, &Bar::Command9Click);
    connect(Text3, &QLineEdit::returnPressed, this, &Bar::Command9Click);
    Frame5->hide();

    Label6 = makeLabel(this, 300, 4950, 8400, 660, kLight);
    Label6->setWordWrap(true);
    Label6->setFont(sw::verdanaFont(8));
    Label6->setText(QStringLiteral(
        "Вы можете контактировать с некоторыми персонажами. Нажмите на его имя. Персонаж, к которому приложена "
        "фотография - активный, чтобы начать диалог кликните по имени два раза."));

    Label7 = command(240, caption("Label7"));
    Label4 = command(2340, caption("Label4"));
    Label5 = command(4440, QStringLiteral("Продать"));
    Label1 = command(6540, caption("Label1"));
    connect(Label7, &sw::HotSpot::clicked, this, &Bar::Label7Click);
    connect(Label4, &sw::HotSpot::clicked, this, &Bar::Label4Click);
    connect(Label5, &sw::HotSpot::clicked, this, &Bar::Label5Click);
    connect(Label1, &sw::HotSpot::clicked, this, &Bar::Label1Click);
    sw::closeOnEscape(this, Label1);

    timers_ = new sw::TimerForwarder(BarLogic::Timers(), this);
    timers_->bind(Timer1, u"barChatter");
    connect(&sw::events(), &sw::GameEvents::barChanged, this, &Bar::refresh);
    connect(&sw::events(), &sw::GameEvents::presenceChanged, this, &Bar::refresh);
    connect(&sw::events(), &sw::GameEvents::needsChanged, this, &Bar::refresh);
    connect(&sw::events(), &sw::GameEvents::clockShown, this,
            [this](const QString&, const QString& weekdayTime) { lblClock->setText(weekdayTime); });

    lblClock->setText(sw::playerState().WeekDayName + u' ' +
                      sw::ClockTimeText(sw::playerState().GameHour, sw::playerState().GameMinute));
}

sw::HotSpot* Bar::command(int left, const QString& text) {
    sw::HotSpot* s = sw::makeSpot(this, left, 5700, 2220, 420);
    s->setText(text);
    s->setAlignment(Qt::AlignCenter);
    s->setStyleSheet(sw::look::text("#ffe7a8"));
    s->setFont(sw::verdanaFont(10));
    sw::boldWhileHovered(s);
    return s;
}

void Bar::setCommandsRegular() {
    for (sw::HotSpot* s : {Label1, Label4, Label5, Label7}) sw::setBold(s, false);
}

void Bar::Enter() {
    // Nobody is chosen on entering.
    List1->clear();
    shownPeople_.clear();
    BarLogic::Enter();
    Frame5->hide();
    refresh();
    sw::showCentred(this);
    Baza::instance().hide();
}

void Bar::showPeople() {
    const QStringList rows = BarLogic::PeopleRows();
    if (rows == shownPeople_) return;
    const int row = List1->currentRow();
    const QString chosen = row >= 0 && row < shownPeople_.size() ? MdTCP::removeStar(shownPeople_[row]) : QString();
    List1->clear();
    List1->addItems(rows);
    shownPeople_ = rows;
    if (row <= 0) {
        List1->setCurrentRow(row);
        return;
    }
    // The same row while it still holds the person chosen (his ignore mark may have changed),
    // else his first row; nobody when he left.
    auto holds = [&](int r) { return r > 0 && MdTCP::removeStar(rows[r]) == chosen; };
    int again = row < rows.size() && holds(row) ? row : -1;
    for (int r = 0; again < 0 && r < rows.size(); ++r)
        if (holds(r)) again = r;
    List1->setCurrentRow(again);
}

void Bar::refresh() {
    const auto& baseLife = sw::baseLifeState();
    const auto& sceneControl = sw::sceneControlState();
    showPeople();
    // Compared whole: once the conversation is at its bound a new line keeps its length.
    if (shownConversation_ != baseLife.BarConversation) {
        shownConversation_ = baseLife.BarConversation;
        List2->clear();
        List2->addItems(baseLife.BarConversation);
        // Every new line is chosen, so the newest one scrolls into view.
        if (List2->count() > 0) List2->setCurrentRow(List2->count() - 1);
    }
    Label3->setText(baseLife.BarLevelValue);
    if (baseLife.BarPortrait.isEmpty()) {
        Image2->hide();
    } else {
        Image2->setPixmap(
            QPixmap::fromImage(sw::images().get(QStringLiteral("Rastr.") + baseLife.BarPortrait)));
        Image2->show();
    }
    // The bars are as many pixels wide as the needs.
    LabelEat->resize(std::clamp(sceneControl.SatietyShown, 0, 100), LabelEat->height());
    LabelAlc->resize(std::clamp(sceneControl.AlcoholShown, 0, 100), LabelAlc->height());
    if (Frame5->isHidden() == baseLife.BarChatOpen) {
        // The open chat line takes the conversation's foot: the conversation ends a few pixels
        // above it, its newest line in view.
        List2->resize(List2->width(), sw::tw(baseLife.BarChatOpen ? kChatLineTop - kConversationTop - 60
                                                                   : kConversationHeight));
        List2->scrollToBottom();
        Frame5->setVisible(baseLife.BarChatOpen);
        // A closed chat line gives the keyboard back to the bar; else the line, out of sight,
        // would keep it when the player comes back, and "q" would be typed into it.
        if (!baseLife.BarChatOpen) setFocus();
    }
}

void Bar::Label1Click() {
    if (BarMenu::exists()) BarMenu::instance().hide();
    BarLogic::Leave();
    hide();
    Baza::instance().showCentred();
}

void Bar::Label4Click() { BarLogic::DrinksForEveryone(); }

void Bar::Label5Click() { Prodazha::instance().Open(); }

void Bar::Label7Click() { BarMenu::instance().Open(); }

void Bar::List1Click() {
    QListWidgetItem* item = List1->currentItem();
    if (!item) return;
    BarLogic::SelectPerson(item->text());
}

void Bar::List1DblClick() {
    QListWidgetItem* item = List1->currentItem();
    if (!item) return;
    switch (BarLogic::TraderFor(item->text())) {
        case TraderLogic::Trader::Byvaliy: BuyDynamite::instance().Open(); break;
        case TraderLogic::Trader::Petlya: BuyPutevka::instance().Open(); break;
        case TraderLogic::Trader::Morda: BuyKatushka::instance().Open(); break;
        case TraderLogic::Trader::Chinovnik: BuyLicenseLeft::instance().Open(); break;
        case TraderLogic::Trader::None: break;
    }
}

void Bar::Command9Click() {
    BarLogic::SendChat(Text3->text());
    setFocus();
}

void Bar::keyPressEvent(QKeyEvent* e) {
    // What the chat line left alone (a bare Shift, Ctrl with a key it has no use for) is no key
    // of the bar.
    if (sw::fieldHasKeyboard(this)) return QWidget::keyPressEvent(e);
    if (const int ignore = Scene::ignoreKeyCode(e); ignore && sw::playerState().IsOnline) {
        // The row chosen is a row of the list the rules hold: the list is drawn from it first.
        showPeople();
        MdTCP::IgnoreKey(ignore, sw::aiState().BarPeople, List1->currentRow(), sw::proto::kRoomBar);
        return;
    }
    const QString text = e->text();
    const int c = text.isEmpty() ? -1 : sw::cp1251::code(text.front());
    if (c >= 0 && BarLogic::ChatKey(c)) {
        Text3->clear();
        if (Frame5->isVisible()) Text3->setFocus();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Bar::mouseMoveEvent(QMouseEvent* e) {
    setCommandsRegular();
    QWidget::mouseMoveEvent(e);
}

void Bar::closeEvent(QCloseEvent* e) {
    // The window's close is leaving the bar: the game never stays without a window.
    e->ignore();
    Label1Click();
}

void Bar::paintEvent(QPaintEvent*) { sw::paintStoredBackground(this, QStringLiteral("Bar")); }
