#include "platform/screens/GameMessageBox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

#include "platform/screens/ListRows.h"
#include "platform/screens/Look.h"

namespace sw {

namespace {
// The message box picture's own places (pixels): the light strip under the title, the frame
// under the message; the buttons sit in the frame's foot, where the game dialog has its input row.
constexpr int kWidth = 349;
constexpr int kHeight = 159;
constexpr int kButtonTop = 118;
constexpr int kButtonHeight = 20;
constexpr int kButtonWidth = 66;
constexpr int kMessageTop = 48;
constexpr int kMessageRoom = kButtonTop - 4 - kMessageTop;
// The band of the picture that stretches when a long message needs a taller box.
constexpr int kStretchTop = 96;
constexpr int kStretchBottom = 104;
}  // namespace

void styleGameButton(QPushButton* b) {
    b->setFont(verdanaFont(8.25, true));
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(look::button());
}

void styleGameField(QWidget* field) {
    field->setFont(verdanaFont(9));
    field->setStyleSheet(look::field());
}

GameMessageBox::GameMessageBox(const QString& text, const QString& title, MsgButtons buttons, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("GameMessageBox"));
    setWindowTitle(title);
    setModal(true);
    background_ = programPicture(QStringLiteral("\\images\\interface\\msgbox.jpg"));

    titleLabel = new QLabel(title, this);
    titleLabel->setGeometry(twRect(480, 240, 4335, 255));
    titleLabel->setFont(verdanaFont(9.75, true));
    titleLabel->setStyleSheet(look::text("black"));

    const int messageWidth = tw(4095);
    messageLabel = new QLabel(this);
    messageLabel->setFont(verdanaFont(9));
    messageLabel->setWordWrap(true);
    messageLabel->setTextFormat(Qt::PlainText);
    messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    messageLabel->setStyleSheet(look::text("white"));
    // A name in the message (a profile's, a player's) is read whole, however long.
    messageLabel->setText(breakLongWords(text, messageLabel->fontMetrics(), messageWidth));
    const int needed = messageLabel->heightForWidth(messageWidth);
    const int extra = std::max(0, needed - kMessageRoom);
    messageLabel->setGeometry(tw(600), kMessageTop, messageWidth, kMessageRoom + extra);
    setFixedSize(kWidth, kHeight + extra);

    const int top = kButtonTop + extra;
    const int right = tw(3720) + tw(975);
    yesButton = new QPushButton(buttons == MsgButtons::YesNo ? QStringLiteral("Да") : QStringLiteral("ОК"), this);
    styleGameButton(yesButton);
    yesButton->setDefault(true);
    connect(yesButton, &QPushButton::clicked, this, &QDialog::accept);
    if (buttons == MsgButtons::YesNo) {
        noButton = new QPushButton(QStringLiteral("Нет"), this);
        styleGameButton(noButton);
        noButton->setGeometry(right - kButtonWidth, top, kButtonWidth, kButtonHeight);
        yesButton->setGeometry(right - 2 * kButtonWidth - 8, top, kButtonWidth, kButtonHeight);
        connect(noButton, &QPushButton::clicked, this, &QDialog::reject);
    } else {
        yesButton->setGeometry(right - kButtonWidth, top, kButtonWidth, kButtonHeight);
    }
    yesButton->setFocus();
    // Escape is the answer No, or the only ОК.
    closeOnEscape(this, noButton ? noButton : yesButton);
}

MsgAnswer GameMessageBox::ask() {
    centreOnScreen(this);
    const bool yes = exec() == QDialog::Accepted;
    if (!noButton) return MsgAnswer::Ok;
    return yes ? MsgAnswer::Yes : MsgAnswer::No;
}

void GameMessageBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (background_.isNull()) {
        // Without the program folder's picture (a broken install): the same dark ground and
        // light strip, drawn.
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, QColor(48, 44, 40));
        g.setColorAt(1, QColor(22, 20, 18));
        p.fillRect(rect(), g);
        p.fillRect(QRect(28, 12, 293, 22), QColor(236, 226, 200));
        p.setPen(QColor(150, 130, 100));
        p.drawRect(QRect(36, 44, 281, height() - 63));
        return;
    }
    const QPixmap pic = background_.scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (height() == kHeight) {
        p.drawPixmap(0, 0, pic);
        return;
    }
    // A taller box keeps the picture's head and foot and stretches a plain band of the frame.
    const int foot = kHeight - kStretchBottom;
    p.drawPixmap(QRect(0, 0, kWidth, kStretchTop), pic, QRect(0, 0, kWidth, kStretchTop));
    p.drawPixmap(QRect(0, kStretchTop, kWidth, height() - kStretchTop - foot), pic,
                 QRect(0, kStretchTop, kWidth, kStretchBottom - kStretchTop));
    p.drawPixmap(QRect(0, height() - foot, kWidth, foot), pic, QRect(0, kStretchBottom, kWidth, foot));
}

}  // namespace sw
