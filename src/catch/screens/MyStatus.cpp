#include "catch/screens/MyStatus.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QUrl>

#include "catch/Log.h"
#include "catch/PostAnswer.h"
#include "catch/Status.h"
#include "catch/WebPosts.h"
#include "catch/screens/CatchWidgets.h"
#include "data/GameFunc.h"
#include "data/screens/StoredBackground.h"
#include "platform/Errors.h"
#include "platform/Faults.h"
#include "platform/screens/Look.h"
#include "state/CatchState.h"

using sw::HotSpot;

namespace {
const QString kLightYellow = QStringLiteral("#ffffc0");
}

MyStatus& MyStatus::instance() {
    static MyStatus* w = new MyStatus();
    return *w;
}

MyStatus::MyStatus() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("MyStatus"));
    setWindowTitle(QStringLiteral("Статус"));
    setFixedSize(sw::tw(4485), sw::tw(3735));
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 0, 255));
    setPalette(pal);

    auto text = [this](QLabel*& l, int left, int top, int width, int height, double points, bool bold = false) {
        l = catch_ui::label(this, left, top, width, height);
        l->setFont(sw::verdanaFont(points, bold));
        catch_ui::setTextColour(l, kLightYellow);
    };
    text(Label1, 240, 240, 3255, 255, 8.25, true);
    Image1 = catch_ui::label(this, 240, 480, 1815, 255);
    // Two rows of small text above the light ground of the tournament lines, clear of it.
    text(Label2, 240, 810, 1695, 210, 6.75);
    text(Label3, 2160, 810, 2175, 210, 6.75);
    // The fish count and the wins share a row: the wins start after the longest count.
    text(Label5, 240, 1035, 2160, 210, 6.75);
    text(Label10, 2520, 1035, 1815, 210, 6.75);

    Label6 = new QPlainTextEdit(this);
    Label6->setReadOnly(true);
    Label6->setFont(sw::verdanaFont(8.25));
    Label6->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Label6->setStyleSheet(sw::look::page("#d8d8d8", "#808000"));
    // Three whole lines on the light ground: a line cut in half would read as a fault; the
    // others are a scroll away.
    const int threeLines = 3 * Label6->fontMetrics().lineSpacing() +
                           static_cast<int>(Label6->document()->documentMargin()) + 2 * Label6->frameWidth();
    // Its scroll bar stops short of the right edge of the light ground.
    Label6->setGeometry(sw::tw(240), sw::tw(1320), sw::tw(3945), threeLines);

    Image2 = catch_ui::label(this, 240, 2160, 1455, 375);
    // The club lines inside the frame, the last clear of its foot.
    text(Label7, 1800, 2130, 2535, 240, 8.25);
    text(Label8, 1800, 2370, 2415, 240, 8.25);
    text(Label9, 1800, 2610, 1815, 240, 8.25);
    // Without a club the frame says so across its middle, where the badge and its lines would be.
    text(NoClub, 360, 2370, 3720, 270, 8.25);
    NoClub->setAlignment(Qt::AlignCenter);
    NoClub->setText(QStringLiteral("Вы не состоите в рыболовном клубе"));

    Label11 = catch_ui::action(this, 240, 2880, 2895, 255);
    Label11->setFont(sw::verdanaFont(8.25));
    // Its dark ground starts just below the club lines, so the text keeps to the label's foot.
    Label11->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    catch_ui::setTextColour(Label11, QStringLiteral("white"));
    Label4 = sw::makeCaptionSpot(this, {2880, 3360, 1485, 255}, QStringLiteral("Закрыть"), QStringLiteral("white"));
    connect(Label11, &HotSpot::clicked, this, &MyStatus::Label11Click);
    connect(Label4, &HotSpot::clicked, this, &MyStatus::Label4Click);
    sw::closeOnEscape(this, Label4);
    sw::boldWhileHovered(Label11);
    sw::boldWhileHovered(Label4);
}

void MyStatus::Open() {
    FormActivate();
    sw::showCentred(this);
}

void MyStatus::FormActivate() {
    sw::StatusView v;
    try {
        v = GameFunc::StatusScreenActivate();
    } catch (const sw::DataError& e) {
        sw::logFault(sw::lcCatch, "the status window's texts", e);
        return;
    }
    Label1->setText(v.Label1);
    sw::showPicture(Image1, v.StarsPicture);
    Label2->setText(v.Label2);
    Label3->setText(v.Label3);
    Label5->setText(v.Label5);
    Label10->setText(v.Label10);
    Label6->setPlainText(v.Label6);
    // The club picture fills its box, as every club badge does. Without a club there is no
    // badge: an empty one would read as a blank patch in the frame.
    const bool inClub = !v.ClubPicture.isEmpty();
    const QPixmap club = inClub ? sw::programPicture(v.ClubPicture) : QPixmap();
    if (club.isNull())
        Image2->clear();
    else
        Image2->setPixmap(club.scaled(Image2->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    Image2->setVisible(inClub);
    NoClub->setVisible(!inClub);
    Label7->setText(v.Label7);
    Label8->setText(v.Label8);
    Label9->setText(v.Label9);
    const QString host = QUrl(sw::catchState().ResultSiteAddress.trimmed()).host();
    Label11->setText(host.isEmpty() ? QStringLiteral("Отправить статус на сайт")
                                    : QStringLiteral("Отправить статус на ") + host);
}

void MyStatus::Label4Click() { hide(); }

void MyStatus::Label11Click() {
    const sw::WebPostResult result = GameFunc::SendStatusPost();
    hide();
    GameFunc::TellWebPostResult(result);
}

void MyStatus::mouseMoveEvent(QMouseEvent* e) {
    sw::setBold(Label4, false);
    sw::setBold(Label11, false);
    QWidget::mouseMoveEvent(e);
}

void MyStatus::changeEvent(QEvent* e) {
    catch_ui::refreshOrStepAside(this, e, [this] { FormActivate(); });
    QWidget::changeEvent(e);
}

void MyStatus::paintEvent(QPaintEvent*) { sw::paintStoredBackground(this, QStringLiteral("MyStatus")); }
