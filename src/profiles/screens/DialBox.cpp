#include "profiles/screens/DialBox.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "data/GameFunc.h"
#include "data/screens/StoredBackground.h"
#include "platform/GameEvents.h"
#include "platform/UiPort.h"
#include "platform/screens/GameMessageBox.h"
#include "platform/screens/ListRows.h"
#include "platform/screens/Look.h"
#include "platform/screens/WindowInUse.h"
#include "profiles/Profiles.h"
#include "profiles/screens/PlayersList.h"
#include "state/ConfigState.h"
#include "world/GameClock.h"

using sw::twRect;

DialBox& DialBox::instance() {
    static DialBox* box = new DialBox();
    return *box;
}

DialBox::DialBox() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("DialBox"));
    // What a window tells the player through the box is about what he did there: the window
    // stays as it was (a refusal in the mixer leaves the mixer open, its bowl filled).
    setProperty(sw::kOwnMessage, true);
    setFixedSize(sw::tw(5235), sw::tw(2385));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    Label1 = new QLabel(this);
    Label1->setGeometry(twRect(480, 240, 4335, 255));
    Label1->setFont(sw::verdanaFont(9.75, true));
    Label1->setStyleSheet(sw::look::text("black"));

    auto* message = new sw::ClickLabel(this);
    Label3 = message;
    Label3->setGeometry(twRect(600, 720, 4095, 1335));
    Label3->setFont(sw::verdanaFont(9));
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3->setStyleSheet(sw::look::text("white"));
    connect(message, &sw::ClickLabel::clicked, this, &QWidget::hide);
    sw::closeOnEscape(this, message);

    Text1 = new QLineEdit(this);
    Text1->setGeometry(twRect(600, 1800, 3015, 285));
    Command1 = new QPushButton(QStringLiteral("ok"), this);
    Command1->setGeometry(twRect(3720, 1800, 975, 255));
    sw::styleGameField(Text1);
    sw::styleGameButton(Command1);
    connect(Command1, &QPushButton::clicked, this, &DialBox::Command1Click);
    connect(Text1, &QLineEdit::returnPressed, this, &DialBox::Command1Click);

    // Escape reaches a notice through the window beside which it stands.
    qApp->installEventFilter(this);
    // The reminder goes once its reason has gone (the player has eaten).
    connect(&sw::events(), &sw::GameEvents::needsChanged, this, &DialBox::needsChanged);
    // The reminder follows the window in use: beside the backpack while it is open, beside the
    // fishing screen again once it is put away.
    connect(&sw::windowsInUse(), &sw::WindowsInUse::changed, this, &DialBox::windowsChanged);
}

void DialBox::showDialog(const QString& title, const QString& text, bool withInput, Keyboard keys) {
    present(title, text, withInput, keys, false);
}

void DialBox::showReminder(const QString& title, const QString& text) {
    // Another message stays until the player has read it: the reminder comes again at the
    // next step.
    if (isVisible() && !reminder_) return;
    present(title, text, false, Keyboard::Leave, true);
}

void DialBox::needsChanged() {
    if (showsReminder() && !GameFunc::HungerReminderDue()) hide();
}

void DialBox::setFlagQuietly(Qt::WindowType flag, bool on) {
    if (windowFlags().testFlag(flag) == on) return;
    // New window flags hide a shown window; the caller shows it again.
    changingFlags_ = true;
    setWindowFlag(flag, on);
    changingFlags_ = false;
}

void DialBox::present(const QString& title, const QString& text, bool withInput, Keyboard keys,
                      bool reminder) {
    const bool alreadyShown = isVisible();
    // Only a box on screen with the keyboard has it: one that has just gone may still be named
    // the active window until the window system says otherwise.
    const bool hasKeyboard = alreadyShown && !standingAside_ && isActiveWindow();
    reminder_ = reminder;
    Label1->setText(title);
    setWindowTitle(title);
    Command1->setVisible(withInput);
    Text1->setVisible(withInput);
    // A message naming a player shows his name whole, however long.
    sw::setWholeText(Label3, text);

    // The window in use, not the active window: right after another box went, none may be.
    QWidget* inUse = sw::windowsInUse().current(this);
    returnTo_ = inUse;
    const bool keepsKeys = inUse && inUse->property(KeepsKeyboard).toBool();
    const bool aside = !withInput && (keys == Keyboard::Leave || keepsKeys);
    // A box that already has the keyboard keeps it; one beside a window leaves it there.
    standingAside_ = aside && !hasKeyboard;
    setAttribute(Qt::WA_ShowWithoutActivating, standingAside_);
    // A box beside another window must leave that window active, or a click that closes the
    // box would close the keepnet, the shop or the bar behind it too.
    setFlagQuietly(Qt::WindowDoesNotAcceptFocus, standingAside_);
    if (standingAside_) {
        placeAside();
        show();
        raise();
    } else {
        setFlagQuietly(Qt::WindowTransparentForInput, false);
        sw::showCentred(this);
        if (withInput) {
            Text1->setFocus();
            // What was typed stays; a new name typed over it replaces it.
            Text1->selectAll();
        } else {
            setFocus();
        }
    }
    // The sound greets a box coming onto the screen, with the keyboard or without; a new
    // message into a box already shown comes quietly.
    if (!alreadyShown) ModSound::PlayWave(QStringLiteral("\\Sound\\dialog.wav"));
}

void DialBox::placeAside() {
    // The reminder stands beside the window in use; with no room there it covers none of that
    // window's click targets and as little of the rest as it can, and lets the clicks through
    // to it. A message about what the player just did stands in the middle.
    QWidget* inUse = reminder_ ? sw::windowsInUse().current(this) : nullptr;
    bool overWindow = false;
    if (inUse) {
        returnTo_ = inUse;
        const QRect window = inUse->frameGeometry();
        const QPoint at =
            sw::placeBeside(size(), window, inUse->screen()->availableGeometry(), sw::clickTargets(inUse));
        overWindow = QRect(at, size()).intersects(window);
        move(at);
    } else {
        sw::centreOnScreen(this);
    }
    setFlagQuietly(Qt::WindowTransparentForInput, overWindow);
}

void DialBox::windowsChanged(QWidget* window) {
    if (window == this || !showsReminder() || placing_) return;
    // Once the window system has done with the change (a window that comes up is placed and
    // shown, one that goes has gone).
    placing_ = true;
    QTimer::singleShot(0, this, [this] {
        placing_ = false;
        if (!showsReminder()) return;
        placeAside();
        show();  // new window flags hide it
        raise();
    });
}

void DialBox::Command1Click() {
    if (!Profiles::CreateProfile(Text1->text())) {
        // The box stays for a corrected name while the refusal is on screen.
        refusing_ = true;
        sw::ui().messageBox(sw::Text(12), sw::Text(7), sw::MsgButtons::Ok);
        refusing_ = false;
        if (isVisible()) {
            sw::showCentred(this);
            Text1->setFocus();
            Text1->selectAll();
        }
        return;
    }
    auto& list = PlayersList::instance();
    list.ScanPlayers();
    list.show();
    list.raise();
    list.activateWindow();
    returnTo_ = &list;
    hide();
}

void DialBox::mousePressEvent(QMouseEvent*) { hide(); }

void DialBox::keyPressEvent(QKeyEvent* e) {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // Enter in the input row creates the profile (the row's own signal); it does not close.
    if (enter && !Text1->isVisible()) {
        hide();
        return;
    }
    QWidget::keyPressEvent(e);
}

void DialBox::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange) {
        QWidget* inUse = sw::windowsInUse().current(this);
        if (standingAside_ && isActiveWindow() && inUse) {
            // A platform that activates every window it shows: the keys go straight back.
            inUse->activateWindow();
        } else if (!refusing_ && !standingAside_ && sw::lostToAnotherWindow(this)) {
            // Another window of the game became active: the box steps aside, unless that window
            // is the refusal of the name typed into it. The window the message was about has
            // lost the keyboard to that window as well, and does what its own rule says.
            const QPointer<QWidget> about = returnTo_;
            hide();
            if (about && about->isVisible() && !about->isActiveWindow()) {
                QEvent lost(QEvent::ActivationChange);
                QCoreApplication::sendEvent(about, &lost);
            }
        }
    }
    QWidget::changeEvent(e);
}

void DialBox::hideEvent(QHideEvent* e) {
    if (changingFlags_) {
        QWidget::hideEvent(e);
        return;
    }
    // The keyboard goes back where it was (or, when that window has gone too, to the window in
    // use), unless the player already went to another window. A box beside a window never had
    // it: with none of the game's windows active the game is in the background and stays there.
    QWidget* now = QApplication::activeWindow();
    QWidget* back = returnTo_ && returnTo_->isVisible() ? returnTo_.data() : sw::windowsInUse().current(this);
    if (back && (now == this || (now == nullptr && !standingAside_))) back->activateWindow();
    returnTo_ = nullptr;
    standingAside_ = false;
    reminder_ = false;
    QWidget::hideEvent(e);
}

bool DialBox::eventFilter(QObject* watched, QEvent* event) {
    // Escape typed in the window a notice stands beside closes the notice when that window has
    // no use for it (the fishing screen). Typed in any other window it is that window's: the
    // keepnet or the backpack opened over the water closes with it, and the notice stays. The
    // reminder leaves every key to the window in use.
    if (event->type() == QEvent::KeyPress && standsAside() && !reminder_ && watched->isWidgetType() &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        QWidget* typedIn = static_cast<QWidget*>(watched)->window();
        if (typedIn != this && typedIn == returnTo_ && !sw::hasEscape(typedIn)) {
            hide();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DialBox::paintEvent(QPaintEvent*) { sw::paintStoredBackground(this, QStringLiteral("DialBox")); }
