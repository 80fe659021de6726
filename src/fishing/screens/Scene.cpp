#include "fishing/screens/Scene.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QPainter>
#include <tuple>
#include <utility>

#include "base/screens/MoyaProviziya.h"
#include "base/screens/NotepadMy.h"
#include "catch/Keepnet.h"
#include "catch/screens/Ulov.h"
#include "data/GameFunc.h"
#include "data/ImageStore.h"
#include "data/SetLanguage.h"
#include "fishing/BaitPicker.h"
#include "fishing/EchoSounder.h"
#include "fishing/Groundbait.h"
#include "fishing/SceneInput.h"
#include "fishing/SceneModel.h"
#include "fishing/SceneTimers.h"
#include "fishing/screens/ScenePicture.h"
#include "online/Duels.h"
#include "online/MdTCP.h"
#include "online/Transfers.h"
#include "online/screens/TurResultFrame.h"
#include "platform/GameEvents.h"
#include "platform/TextCodec.h"
#include "platform/screens/GameMessageBox.h"
#include "platform/screens/ListRows.h"
#include "platform/screens/Look.h"
#include "platform/screens/TimerForwarder.h"
#include "profiles/screens/DialBox.h"
#include "state/ConfigState.h"
#include "state/DuelState.h"
#include "state/KeepnetState.h"
#include "state/MapState.h"
#include "state/OnlineState.h"
#include "state/PlayerState.h"
#include "state/SceneControlState.h"
#include "state/SceneModelState.h"
#include "state/TransferState.h"
#include "tackle/screens/Inventar.h"
#include "tackle/screens/SetDev.h"
#include "travel/screens/MapLarge.h"

using sw::twRect;

namespace {

constexpr int kOnlineConsoleHeight = 122;  // the seven console lines below the picture

// The selected row of a list (-1 when none is selected).
int selectedRow(const QListWidget* list) { return list->selectedItems().isEmpty() ? -1 : list->currentRow(); }

QString caption(const char* control, const QString& fallback = QString()) {
    return SetLanguage::Caption(QStringLiteral("Scene"), QString::fromLatin1(control), fallback);
}

// The screen's paper panels (bait picker, send panel, duel boxes), their lists, their texts and
// their buttons.
QFrame* paperPanel(QWidget* parent, const QRect& px) {
    auto* f = new QFrame(parent);
    f->setGeometry(px);
    f->setStyleSheet(sw::look::paperPanel());
    return f;
}

QListWidget* paperList(QFrame* panel, const QRect& px, double points) {
    auto* l = new QListWidget(panel);
    l->setGeometry(px);
    l->setFocusPolicy(Qt::NoFocus);
    l->setFont(sw::verdanaFont(points));
    l->setStyleSheet(sw::look::paperList());
    sw::wrapRows(l);
    return l;
}

template <class Label = QLabel>
Label* panelLabel(QFrame* panel, const QRect& px, const QString& text, const QFont& font,
                  QAnyStringView ink = "#3a2a10") {
    auto* l = new Label(text, panel);
    l->setGeometry(px);
    l->setFont(font);
    l->setStyleSheet(sw::look::panelText(ink));
    return l;
}

QPushButton* gameButton(QWidget* parent, const QRect& px, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setGeometry(px);
    sw::styleGameButton(b);
    return b;
}

// Latin key of the Russian layout's letters, by their place on the keyboard.
int cyrillicToLatin(char16_t upper) {
    static const QString cyr = QStringLiteral("ЙЦУКЕНГШЩЗФЫВАПРОЛДЯЧСМИТЬ");
    static const char* const lat = "QWERTYUIOPASDFGHJKLZXCVBNM";
    const qsizetype i = cyr.indexOf(QChar(upper));
    return i < 0 ? 0 : lat[i];
}

// X11 key codes of the letter keys, for layouts whose letters are neither Latin nor Russian.
int scanCodeToLatin(quint32 scan) {
    static const char* const row1 = "QWERTYUIOP";  // 24..33
    static const char* const row2 = "ASDFGHJKL";   // 38..46
    static const char* const row3 = "ZXCVBNM";     // 52..58
    if (scan >= 24 && scan <= 33) return row1[scan - 24];
    if (scan >= 38 && scan <= 46) return row2[scan - 38];
    if (scan >= 52 && scan <= 58) return row3[scan - 52];
    return 0;
}

// Whether a panel's own shown flag disagrees with the rule's. Not isVisible(): that is false for
// every panel while the scene itself is hidden, so a panel closed then would come back with it.
bool panelDiffers(const QWidget* panel, bool open) { return panel->isHidden() == open; }

}  // namespace

Scene& Scene::instance() {
    static Scene* scene = new Scene();
    return *scene;
}

Scene::~Scene() = default;

Scene::Scene() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Scene"));
    setWindowTitle(SetLanguage::Caption(QStringLiteral("Scene")));
    setFocusPolicy(Qt::StrongFocus);
    // Keys held to reel in or pull up must come up where they went down: a message box
    // shown over the water never takes the keyboard.
    setProperty(DialBox::KeepsKeyboard, true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    Picture1 = new ScenePicture(this, view_);
    Picture1->move(0, 0);
    placeBar();
    placePeopleList();
    placeBaitPicker();
    placeChatLine();
    placeSendPanel();
    // The online tournament's results, seen whenever this screen is.
    TurResultFrame::attach(Picture1);
    placeDuelBoxes();
    // The pointer over a panel is not over the water: the water's hover would close the send
    // panel under the player's hand.
    for (QFrame* f : {Frame2, Frame3, Frame4}) f->setAttribute(Qt::WA_NoMousePropagation);

    connect(Picture1, &ScenePicture::pressed, this, &Scene::picturePressed);
    connect(Picture1, &ScenePicture::doublePressed, this, [this](QPoint p) {
        int slot = 0;
        if (Picture1->hitTest(p, &slot) == ScenePicture::Hit::Slot) SceneLogic::SlotDblClick(slot);
    });

    // The timers run on the one UI thread; each forwards to its entry in the rules' table.
    timers_ = new sw::TimerForwarder(SceneLogic::Timers(), this);
    for (QTimer* t : {&FPS, &SoundTimer, &DeathFor[1], &DeathFor[2], &DeathFor[3], &Timer_podsak, &TimerZacep,
                      &Timer2EffFish, &Timer1, &Timer_Prik, &TimerWol, &TimerAi, &AiTimerInTur, &TimerConsDown,
                      &TimerConsUp, &TimerListDown, &TimerListUp})
        t->setTimerType(Qt::CoarseTimer);
    timers_->bind(FPS, u"mainTick");
    timers_->bind(SoundTimer, u"ambientSound");
    for (int n = 1; n <= 3; ++n) timers_->bind(DeathFor[static_cast<std::size_t>(n)], QStringLiteral("slackLine%1").arg(n));
    timers_->bind(Timer_podsak, u"landingNet");
    timers_->bind(TimerZacep, u"snag");
    timers_->bind(Timer2EffFish, u"fishMark");
    timers_->bind(Timer1, u"sounderSweep");
    timers_->bind(Timer_Prik, u"groundbaitBall");
    timers_->bind(TimerWol, u"ripples");
    timers_->bind(Timer_Messanger, u"statusLine");
    timers_->bind(TimerAi, u"anglersCatch");
    timers_->bind(AiTimerInTur, u"tournamentCatch");
    // The panels' slides are the screen's own: they forward to the view model's table.
    viewTimers_ = new sw::TimerForwarder(view_.timers(), this);
    viewTimers_->bind(TimerConsDown, u"consoleShutting");
    viewTimers_->bind(TimerConsUp, u"consoleOpening");
    viewTimers_->bind(TimerListDown, u"peopleShutting");
    viewTimers_->bind(TimerListUp, u"peopleOpening");
    connect(viewTimers_, &sw::TimerForwarder::ticked, this, &Scene::redrawView);
    duelTimers_ = new sw::TimerForwarder(Duels::Timers(), this);
    duelTimers_->bind(Timer2, u"duelCountdown");
    connect(duelTimers_, &sw::TimerForwarder::ticked, this, &Scene::refresh);

    // Every change of the session, by a click, a key or a tick, comes back as one signal.
    connect(&sw::events(), &sw::GameEvents::sceneChanged, this, &Scene::refresh);
    connect(&sw::events(), &sw::GameEvents::presenceChanged, this, &Scene::refresh);
    connect(&sw::events(), &sw::GameEvents::statusLine, this, &Scene::showStatusLine);
    connect(&sw::events(), &sw::GameEvents::consoleLine, this, &Scene::printMultiConsole);
    Ulov::follow(this);
    NotepadMy::follow(this);
    applySize();
    refresh();
}

void Scene::placeBar() {
    // The bottom bar's commands, placed on the bar's picture.
    const struct {
        sw::ClickLabel* Scene::*label;
        const char* name;
        QString caption;
        QRect onBar;
        void (*click)(Scene&);
    } commands[] = {
        {&Scene::But_inv, "But_inv", caption("But_inv"), {24, 16, 110, 18},
         [](Scene&) {
             BaitPicker::Close();
             Inventar::instance().Open(true);
         }},
        {&Scene::But_Nast, "But_Nast", caption("But_Nast"), {24, 40, 110, 18},
         [](Scene&) {
             if (SceneLogic::RodSetupAllowed()) SetDev::instance().Open();
         }},
        {&Scene::But_trof, "But_trof", caption("But_trof"), {24, 64, 110, 18},
         [](Scene&) { Ulov::instance().ShowUlov(sw::keepnetState().UlovCount); }},
        {&Scene::Label3, "Label3", fishingTextOr(6), {540, 64, 90, 18}, [](Scene& s) { s.leave(); }},
    };
    const QPoint bar = ScenePicture::barRect().topLeft();
    for (const auto& c : commands) {
        auto* l = new sw::ClickLabel(c.caption, Picture1);
        l->setObjectName(QLatin1String(c.name));
        l->setGeometry(c.onBar.translated(bar));
        l->setFont(sw::arialFont(10, true));
        l->setStyleSheet(sw::look::text("black"));
        l->setCursor(Qt::PointingHandCursor);
        sw::markWhileHovered(l, [l](bool on) { l->setStyleSheet(sw::look::text(on ? "red" : "black")); });
        connect(l, &sw::ClickLabel::clicked, this, [this, click = c.click] { click(*this); });
        this->*c.label = l;
    }

    // Over the bar's current-bait indicator: its tooltip names the bait, a click opens the picker.
    lblFakeBait = new sw::ClickLabel(Picture1);
    lblFakeBait->setObjectName(QStringLiteral("lblFakeBait"));
    lblFakeBait->setGeometry(twRect(6480, 7080, 975, 975));
    lblFakeBait->setCursor(Qt::PointingHandCursor);
    lblFakeBait->setMouseTracking(true);
    lblFakeBait->installEventFilter(this);
    connect(lblFakeBait, &sw::ClickLabel::clicked, this, [] { BaitPicker::Open(); });
}

void Scene::placePeopleList() {
    List1 = new QListWidget(Picture1);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFocusPolicy(Qt::NoFocus);
    List1->setFrameShape(QFrame::NoFrame);
    List1->setFont(sw::arialFont(8));
    List1->setStyleSheet(sw::look::list("transparent", "white"));
    List1->viewport()->setAutoFillBackground(false);
    // A long name goes on in a second line.
    sw::wrapRows(List1);
    connect(List1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { MdTCP::ListClick(List1->row(i)); });
    connect(List1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* i) { MdTCP::ListDoubleClick(List1->row(i)); });
    List1->setMouseTracking(true);
    List1->viewport()->installEventFilter(this);
}

void Scene::placeBaitPicker() {
    Frame1 = paperPanel(Picture1, twRect(5880, 4800, 3375, 2100));
    List2 = paperList(Frame1, twRect(120, 215, 2055, 1470), 6.75);
    connect(List2, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { BaitPicker::Choose(List2->row(item)); });
    // Its two tabs, the lures and the natural baits; the marker beside them follows the pointer.
    const struct {
        sw::ClickLabel* Scene::*tab;
        QString caption;
        QRect px;
        void (*click)();
    } tabs[] = {
        {&Scene::Label8, fishingTextOr(82), twRect(2520, 360, 735, 615), BaitPicker::ShowLures},
        {&Scene::Label9, fishingTextOr(19).section(u' ', 0, 0), twRect(2520, 1200, 735, 495),
         BaitPicker::ShowBaits},
    };
    for (const auto& t : tabs) {
        auto* l = new sw::ClickLabel(t.caption, Frame1);
        l->setGeometry(t.px);
        l->setFont(sw::verdanaFont(6.75, true));
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        l->setCursor(Qt::PointingHandCursor);
        l->setStyleSheet(sw::look::paperTab());
        connect(l, &sw::ClickLabel::clicked, this, t.click);
        this->*t.tab = l;
    }
    Trian = panelLabel(Frame1, twRect(3120, 1680, 165, 150), QStringLiteral("◀"), sw::arialFont(6), "#a02010");
    // The marker points at the tab under the pointer, and only while there is one.
    Trian->hide();
    for (auto [tab, top] : {std::pair{Label8, 840}, std::pair{Label9, 1680}})
        sw::markWhileHovered(tab, [this, top](bool on) {
            if (on) Trian->move(Trian->x(), sw::tw(top));
            Trian->setVisible(on);
        });
    Label7 = panelLabel<sw::ClickLabel>(Frame1, twRect(120, 1800, 735, 255), QStringLiteral("Done"),
                                        sw::verdanaFont(8.25), "black");
    Label7->setCursor(Qt::PointingHandCursor);
    sw::boldWhileHovered(Label7);
    connect(Label7, &sw::ClickLabel::clicked, this, [] { BaitPicker::Close(); });
    Frame1->hide();
}

void Scene::placeChatLine() {
    Frame5 = new QFrame(Picture1);
    Frame5->setGeometry(150, 410, 340, 26);
    Frame5->setStyleSheet(sw::look::chatFrame());
    Text3 = new QLineEdit(Frame5);
    Text3->setGeometry(3, 3, 262, 20);
    Text3->setMaxLength(80);
    Text3->installEventFilter(this);
    connect(Text3, &QLineEdit::textChanged, this,
            [](const QString& t) { sw::sceneControlState().ChatLineText = t; });
    Command9 = gameButton(Frame5, QRect(268, 2, 69, 22), QStringLiteral("Послать"));
    Command9->setFocusPolicy(Qt::NoFocus);
    connect(Command9, &QPushButton::clicked, this, &Scene::sendChatLine);
    Frame5->hide();
}

void Scene::placeButtons(QFrame* panel, std::initializer_list<PanelButton> buttons) {
    for (const PanelButton& b : buttons) {
        if (!b.button) continue;
        this->*b.button = gameButton(panel, b.px, b.caption);
        connect(this->*b.button, &QPushButton::clicked, this, [this, click = b.click] { click(*this); });
    }
}

void Scene::placeSendPanel() {
    // The send panel of a player of the room: the private message, the gifts, the marker and
    // the duel.
    Frame2 = paperPanel(Picture1, QRect(168, 56, 340, 346));
    Label22 = panelLabel(Frame2, QRect(8, 4, 324, 18), QString(), sw::verdanaFont(8.25, true));
    const QString send = QStringLiteral("послать");
    // Its rows, top down: a caption, what is sent (typed into a field or chosen from a list)
    // and the buttons that send it.
    const struct {
        QString caption;
        QRect captionPx;
        QLineEdit* Scene::*field;
        int maxLength;
        QListWidget* Scene::*list;
        QRect px;
        PanelButton buttons[2];
    } rows[] = {
        {{}, {}, &Scene::Text1, 80, nullptr, {8, 24, 236, 22},
         {{&Scene::Command1, {250, 24, 82, 22}, send,
           [](Scene& s) { MdTCP::SendPrivateMessage(s.Text1->text()); }}}},
        {QStringLiteral("послать деньги"), {8, 55, 120, 16}, &Scene::Text2, 10, nullptr, {132, 52, 112, 22},
         {{&Scene::Command2, {250, 52, 82, 22}, send, [](Scene&) { Transfers::SendMoney(); }}}},
        {QStringLiteral("послать рыбу"), {8, 80, 236, 16}, nullptr, 0, &Scene::List5, {8, 96, 236, 56},
         {{&Scene::Command3, {250, 96, 82, 22}, send,
           [](Scene& s) { Transfers::SendFish(selectedRow(s.List5)); }},
          {&Scene::Command13, {250, 124, 82, 22}, QStringLiteral("Хвастаться"),
           [](Scene& s) { Transfers::Boast(selectedRow(s.List5)); }}}},
        {QStringLiteral("Послать продукты"), {8, 156, 236, 16}, nullptr, 0, &Scene::List6, {8, 172, 236, 44},
         {{&Scene::Command10, {250, 172, 82, 22}, send,
           [](Scene& s) { Transfers::SendFood(selectedRow(s.List6)); }}}},
        {QStringLiteral("Послать алкоголь"), {8, 220, 236, 16}, nullptr, 0, &Scene::List7, {8, 236, 236, 44},
         {{&Scene::Command11, {250, 236, 82, 22}, send,
           [](Scene& s) { Transfers::SendDrink(selectedRow(s.List7)); }}}},
    };
    for (const auto& r : rows) {
        if (!r.caption.isEmpty()) panelLabel(Frame2, r.captionPx, r.caption, sw::verdanaFont(7.5, true));
        if (r.field) {
            auto* field = new QLineEdit(Frame2);
            field->setGeometry(r.px);
            field->setMaxLength(r.maxLength);
            sw::styleGameField(field);
            field->installEventFilter(this);
            this->*r.field = field;
        } else {
            this->*r.list = paperList(Frame2, r.px, 7.5);
        }
        placeButtons(Frame2, {r.buttons[0], r.buttons[1]});
    }
    placeButtons(Frame2, {
        {&Scene::Command12, {8, 288, 150, 22}, QStringLiteral("Послать вещь..."),
         [](Scene&) {
             if (Transfers::GiveItem()) Inventar::instance().Open(true);
         }},
        {&Scene::Command5, {182, 288, 150, 22}, QStringLiteral("дуэль"), [](Scene&) { Duels::Challenge(); }},
        {&Scene::Command4, {8, 316, 150, 22}, QStringLiteral("Маркер"), [](Scene&) { MdTCP::MarkerButton(); }},
        {&Scene::Command6, {182, 316, 150, 22}, QStringLiteral("отмена"), [](Scene&) { MdTCP::CancelButton(); }},
    });
    connect(Text1, &QLineEdit::returnPressed, this, [this] { MdTCP::SendPrivateMessage(Text1->text()); });
    connect(Text2, &QLineEdit::textEdited, this, [this](const QString& typed) {
        const QString kept = Transfers::AmountChanged(typed);
        if (kept != typed) Text2->setText(kept);
    });
    Frame2->hide();
}

void Scene::placeDuelBoxes() {
    // The offer box: who challenges (two lines for the longest name), the offer, the answers.
    Frame3 = paperPanel(Picture1, QRect(180, 170, 280, 112));
    Label14 = panelLabel(Frame3, QRect(8, 6, 264, 36), QString(), sw::verdanaFont(9, true));
    Label14->setAlignment(Qt::AlignCenter);
    Label14->setWordWrap(true);
    panelLabel(Frame3, QRect(8, 46, 264, 18), QStringLiteral("предлагает устроить дуэль."), sw::verdanaFont(8.25))
        ->setAlignment(Qt::AlignCenter);
    placeButtons(Frame3, {
        {&Scene::Command7, {24, 76, 104, 24}, QStringLiteral("Принять"), [](Scene&) { Duels::Accept(); }},
        {&Scene::Command8, {152, 76, 104, 24}, QStringLiteral("Отказ"), [](Scene&) { Duels::Refuse(); }},
    });
    Frame3->hide();
    // The countdown, under the catch board, clear of it.
    Frame4 = paperPanel(Picture1, QRect(12, 64, 100, 40));
    Label15 = panelLabel(Frame4, QRect(4, 4, 92, 32), QStringLiteral("400"), sw::verdanaFont(15, true), "#a02010");
    Label15->setAlignment(Qt::AlignCenter);
    Frame4->hide();
}

void Scene::picturePressed(QPoint p, Qt::MouseButton button) {
    int slot = 0;
    switch (Picture1->hitTest(p, &slot)) {
        case ScenePicture::Hit::Slot:
            if (button == Qt::LeftButton) SceneLogic::SlotClick(slot);
            break;
        case ScenePicture::Hit::Profile: {
            // The point in the profile's own scale goes to the status line; a modal box
            // here would hold up the game.
            showStatusLine(SceneView::profilePointText(p - SceneView::shownEchoFace().profileBox.topLeft()));
            break;
        }
        case ScenePicture::Hit::ConsoleToggle:
            if (button == Qt::LeftButton) {
                view_.toggleConsole();
                redrawView();
            }
            break;
        case ScenePicture::Hit::ListToggle:
            if (button == Qt::LeftButton) {
                view_.togglePeople();
                redrawView();
            }
            break;
        case ScenePicture::Hit::Provisions:
            MoyaProviziya::instance().Open();
            break;
        case ScenePicture::Hit::Blocked:
            break;
        case ScenePicture::Hit::Water:
            SceneLogic::WaterMouseDown(p.x(), p.y());
            break;
    }
    setFocus();
}

QString Scene::fishingTextOr(int n) {
    const auto& t = sw::configState().Texts;
    return n >= 0 && n < t.size() ? t[n] : QString();
}

void Scene::refresh() {
    timers_->Sync();
    duelTimers_->Sync();
    syncWidgets();
    Picture1->invalidateChanged();
}

void Scene::redrawView() {
    viewTimers_->Sync();
    syncWidgets();
    Picture1->invalidateChanged();
}

void Scene::syncWidgets() {
    const auto& sceneModel = sw::sceneModel();
    const auto& online = sw::onlineState();
    const auto& sceneControl = sw::sceneControlState();
    const auto& transfer = sw::transferState();
    const auto& duel = sw::duelState();
    if (view_.peopleListLeft() != shownPeopleListLeft_) {
        shownPeopleListLeft_ = view_.peopleListLeft();
        List1->setGeometry(shownPeopleListLeft_, ScenePicture::PeopleTop + 8, 121, 184);
    }
    if (sceneModel.LocationPeople != shownList1_) {
        List1->clear();
        List1->addItems(sceneModel.LocationPeople);
        shownList1_ = sceneModel.LocationPeople;
        if (online.PeopleRow >= 0 && online.PeopleRow < List1->count())
            List1->setCurrentRow(online.PeopleRow);
    }
    if (panelDiffers(Frame1, sceneModel.BaitPickerOpen)) Frame1->setVisible(sceneModel.BaitPickerOpen);
    if (sceneModel.BaitPickerLines != shownList2_) {
        sw::showNewRows(List2, sceneModel.BaitPickerLines);
        shownList2_ = sceneModel.BaitPickerLines;
    }
    if (panelDiffers(Frame2, sceneControl.SendPanelOpen)) {
        Frame2->setVisible(sceneControl.SendPanelOpen);
        if (sceneControl.SendPanelOpen) {
            Text1->setText(online.PrivateMessageText);
            Text1->setFocus();
        } else {
            setFocus();
        }
    }
    if (Label22->text() != online.SceneLevelLine) Label22->setText(online.SceneLevelLine);
    for (auto [widget, rows, shown] : {std::tuple{List5, &transfer.GiftCatchLines, &shownList5_},
                                       std::tuple{List6, &transfer.GiftFoodLines, &shownList6_},
                                       std::tuple{List7, &transfer.GiftDrinkLines, &shownList7_}}) {
        if (*rows == *shown) continue;
        sw::showNewRows(widget, *rows);
        *shown = *rows;
    }
    if (Text2->text() != transfer.GiftAmountText) Text2->setText(transfer.GiftAmountText);
    if (panelDiffers(Frame3, duel.DuelOfferOpen)) Frame3->setVisible(duel.DuelOfferOpen);
    if (shownChallenger_ != duel.DuelChallenger) {
        shownChallenger_ = duel.DuelChallenger;
        Label14->setText(sw::wholeText(Label14, shownChallenger_));
    }
    if (panelDiffers(Frame4, duel.DuelCountdownShown)) Frame4->setVisible(duel.DuelCountdownShown);
    if (const QString left = QString::number(duel.DuelSecondsLeft); Label15->text() != left)
        Label15->setText(left);
    if (panelDiffers(Frame5, sceneControl.ChatLineOpen)) {
        Frame5->setVisible(sceneControl.ChatLineOpen);
        if (sceneControl.ChatLineOpen) {
            Text3->setText(sceneControl.ChatLineText);
            Text3->setFocus();
        } else {
            setFocus();
        }
    }
    QString multi;
    for (std::size_t n = 1; n <= 7; ++n)
        multi += sceneControl.OnlineConsole[n] + u'\x1f' + sceneControl.OnlineConsoleColour[n] + u'\x1e';
    if (multi != shownMulti_) {
        shownMulti_ = multi;
        update(QRect(0, ScenePicture::Height, width(), kOnlineConsoleHeight));
    }
}

void Scene::applySize() {
    setFixedSize(ScenePicture::Width,
                 ScenePicture::Height + (sw::playerState().IsOnline ? kOnlineConsoleHeight : 0));
}

void Scene::InitScene() { SceneLogic::InitScene(); }

void Scene::EndProcessLovli() { SceneLogic::EndProcessLovli(); }

void Scene::showStatusLine(const QString& text) { SceneLogic::ShowStatusLine(text); }

void Scene::printMultiConsole(const QString& line, const QString& colour) {
    SceneLogic::PrintMultiConsole(line, colour);
}

QRect Scene::slotRect(int slot) const {
    if (slot < 1 || slot > 3) return {};
    return ScenePicture::rodRect(sw::sceneModel().SpeenPic[static_cast<std::size_t>(slot)]);
}

int Scene::physicalKeyCode(const QKeyEvent* e) {
    const int k = e->key();
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return k;
    if (k == Qt::Key_Return || k == Qt::Key_Enter) return 13;
    if (k > 0x3FF && k < 0x500) {
        if (const int latin = cyrillicToLatin(QChar(static_cast<char16_t>(k)).toUpper().unicode())) return latin;
    }
    return scanCodeToLatin(e->nativeScanCode());
}

void Scene::leave() {
    MapLarge& map = MapLarge::instance();
    map.show();
    map.raise();
    if (!SceneLogic::LeaveLocation()) {
        map.hide();
        return;
    }
    hide();
    emit leftLocation();
}

void Scene::keyPressEvent(QKeyEvent* e) {
    // A key that a text field of the screen had and left alone (a bare Shift, Ctrl with a key
    // the field has no use for) ends here: nothing typed into a field is a game key.
    if (sw::fieldHasKeyboard(this)) return;
    // While the chat line is open everything typed is for it, also after a click on the water
    // took the keyboard from it: the line gets the keyboard back, so that the next keys reach
    // it directly, and this one is typed into it here. It is never sent back to the line, which
    // would hand a key it has no use for up here again.
    if (chatLineTakesKeys()) {
        Text3->setFocus();
        typeIntoChatLine(e);
        return;
    }
    if (const int ignore = ignoreKeyCode(e); ignore && sw::playerState().IsOnline) {
        auto& sceneModel = sw::sceneModel();
        auto& online = sw::onlineState();
        auto& mapState = sw::mapState();
        MdTCP::IgnoreKey(ignore, sceneModel.LocationPeople, online.PeopleRow, mapState.LocationIndex);
        return;
    }
    if (const int k = physicalKeyCode(e)) {
        SceneLogic::KeyDown(k);
        const auto& g = sw::keyState();
        if ((k == g.KeyProvodka || k == g.KeyPodtyazhka) && !held_.contains(k)) held_ << k;
    }
    const QString text = e->text();
    if (!text.isEmpty()) {
        const int c = sw::cp1251::code(text.front());
        if (c >= 0) SceneLogic::KeyPress(c);
    }
}

bool Scene::chatLineTakesKeys() const { return Frame5->isVisible() && sw::sceneControlState().ChatLineOpen; }

void Scene::typeIntoChatLine(const QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        sendChatLine();
        return;
    }
    if (e->key() == Qt::Key_Backspace) {
        Text3->backspace();
        return;
    }
    // Only what writes a character: a combination with Ctrl, Alt or Meta is a command.
    const QString text = e->text();
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return;
    if (text.isEmpty() || !text.front().isPrint()) return;
    Text3->insert(text);
}

void Scene::sendChatLine() {
    sw::sceneControlState().ChatLineText = Text3->text();
    SceneLogic::KeyPress(13);
}

void Scene::keyReleaseEvent(QKeyEvent* e) {
    // The keyboard's auto-repeat sends releases while the key is still held; the retrieve
    // and the pull-up end only when it really comes up.
    if (e->isAutoRepeat()) return;
    if (releaseHeldKey(e)) return;
    // A key typed into a field or the open chat line is no game key.
    if (sw::fieldHasKeyboard(this) || chatLineTakesKeys()) return;
    if (const int k = physicalKeyCode(e)) SceneLogic::KeyUp(k);
}

bool Scene::releaseHeldKey(const QKeyEvent* e) {
    if (e->isAutoRepeat()) return false;
    const int k = physicalKeyCode(e);
    if (!k || held_.removeAll(k) == 0) return false;
    SceneLogic::KeyUp(k);
    return true;
}

int Scene::ignoreKeyCode(const QKeyEvent* e) {
    const bool keypad = e->modifiers() & Qt::KeypadModifier;
    switch (e->key()) {
    case Qt::Key_Minus: return keypad ? 109 : 189;
    case Qt::Key_Plus: return keypad ? 107 : 187;
    case Qt::Key_Equal: return 187;
    default: return 0;
    }
}

bool Scene::eventFilter(QObject* watched, QEvent* event) {
    if (watched == List1->viewport() && event->type() == QEvent::MouseMove) {
        MdTCP::ListMouseMove();
        return false;
    }
    // The field lets go of the key-up all the same: it is no key of its own.
    if (event->type() == QEvent::KeyRelease && (watched == Text1 || watched == Text2 || watched == Text3)) {
        releaseHeldKey(static_cast<QKeyEvent*>(event));
        return false;
    }
    if (watched == Text3 && event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            sendChatLine();
            return true;
        }
        return false;
    }
    const QEvent::Type t = event->type();
    if (watched == lblFakeBait && t == QEvent::MouseMove) {
        const QString tip = BaitPicker::IndicatorTooltip();
        if (!tip.isEmpty()) lblFakeBait->setToolTip(tip);
    }
    return QWidget::eventFilter(watched, event);
}

void Scene::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        setWindowTitle(QStringLiteral("Рыболовная база ") + sw::playerState().BaseName);
        applySize();
    } else if (e->type() == QEvent::ActivationChange && !held_.isEmpty()) {
        // Another window (the keepnet after a landing) took the keyboard with G or H down: its
        // key-up would never come here, and the rod would go on reeling and refuse every cast.
        const QList<int> keys = std::exchange(held_, {});
        for (const int k : keys) SceneLogic::KeyUp(k);
    }
    QWidget::changeEvent(e);
}

void Scene::closeEvent(QCloseEvent* e) {
    // The screen has no close button; a close from the window manager is the exit label, so
    // the rods leave the water and the base map takes over instead of a hidden session.
    if (!isVisible()) return;  // nothing to leave while the screen is hidden
    e->ignore();
    leave();
}

void Scene::paintEvent(QPaintEvent*) {
    const auto& g = sw::sceneControlState();
    if (height() <= ScenePicture::Height) return;
    QPainter p(this);
    const QRect area(0, ScenePicture::Height, width(), height() - ScenePicture::Height);
    // The console is a sheet of paper in a wooden frame, like the game's text fields: the
    // server's colours (black, red, green) need a light ground.
    p.fillRect(area, QColor(0x3b, 0x24, 0x10));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x5e, 0x3a, 0x1a));
    p.setBrush(QColor(0xfb, 0xf3, 0xdc));
    p.drawRoundedRect(QRectF(area.adjusted(3, 3, -3, -3)).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(sw::arialFont(8));
    for (std::size_t n = 1; n <= 7; ++n) {
        p.setPen(sw::bgrColor(static_cast<unsigned>(g.OnlineConsoleColour[n].toLongLong())));
        p.drawText(QRect(8, area.top() + 4 + static_cast<int>(n - 1) * 16, width() - 16, 16),
                   Qt::AlignLeft | Qt::AlignVCenter, g.OnlineConsole[n]);
    }
}
