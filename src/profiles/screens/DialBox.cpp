#include "profiles/screens/DialBox.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "data/GameFunc.h"
#include "data/screens/StoredBackground.h"
#include "platform/GameEvents.h"
#include "platform/UiPort.h"
#include "platform/screens/GameMessageBox.h"
#include "platform/screens/Look.h"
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

    // Escape reaches the box through the window beside which it stands.
    qApp->installEventFilter(this);
    // The reminder goes once its reason has gone (the player has eaten).
    connect(&sw::events(), &sw::GameEvents::needsChanged, this, &DialBox::needsChanged);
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
    reminder_ = reminder;
    Label1->setText(title);
    setWindowTitle(title);
    Command1->setVisible(withInput);
    Text1->setVisible(withInput);
    Label3->setText(text);

    QWidget* active = QApplication::activeWindow();
    if (active == this) active = nullptr;
    const bool keepsKeys = active && active->property(KeepsKeyboard).toBool();
    const bool aside = !withInput && (keys == Keyboard::Leave || keepsKeys);
    if (active) returnTo_ = active;
    // A box that already has the keyboard keeps it; one beside a window leaves it there.
    const bool wasAside = alreadyShown && standingAside_;
    standingAside_ = aside && (wasAside || !isActiveWindow());
    setAttribute(Qt::WA_ShowWithoutActivating, standingAside_);
    // A box beside another window must leave that window active, or a click that closes the
    // box would close the keepnet, the shop or the bar behind it too.
    setFlagQuietly(Qt::WindowDoesNotAcceptFocus, standingAside_);
    bool overWindow = false;
    if (standingAside_) {
        // The reminder stands beside the window in use; with no room there it covers none of
        // that window's controls and as little of the rest as it can, and lets the clicks
        // through to it. A message about what the player just did stands in the middle.
        QWidget* inUse = returnTo_.data();
        const QScreen* screen = inUse ? inUse->screen() : nullptr;
        if (reminder && inUse && inUse->isVisible() && screen) {
            const QRect window = inUse->frameGeometry();
            const QPoint at = sw::placeBeside(size(), window, screen->availableGeometry(), sw::clickTargets(inUse));
            overWindow = QRect(at, size()).intersects(window);
            move(at);
        } else {
            sw::centreOnScreen(this);
        }
    }
    setFlagQuietly(Qt::WindowTransparentForInput, overWindow);
    if (standingAside_) {
        show();
        raise();
    } else {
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
        if (standingAside_ && isActiveWindow() && returnTo_ && returnTo_->isVisible()) {
            // A platform that activates every window it shows: the keys go straight back.
            returnTo_->activateWindow();
        } else if (!refusing_ && !standingAside_ && sw::lostToAnotherWindow(this)) {
            // Another window of the game became active: the box steps aside, unless that window
            // is the refusal of the name typed into it.
            hide();
        }
    }
    QWidget::changeEvent(e);
}

void DialBox::hideEvent(QHideEvent* e) {
    if (changingFlags_) {
        QWidget::hideEvent(e);
        return;
    }
    // The keyboard goes back where it was, unless the player already went to another window.
    QWidget* now = QApplication::activeWindow();
    if (returnTo_ && returnTo_->isVisible() && (now == this || now == nullptr)) returnTo_->activateWindow();
    returnTo_ = nullptr;
    standingAside_ = false;
    reminder_ = false;
    QWidget::hideEvent(e);
}

bool DialBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && standsAside() && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() != this &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        hide();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void DialBox::paintEvent(QPaintEvent*) { sw::paintStoredBackground(this, QStringLiteral("DialBox")); }
