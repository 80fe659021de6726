#include "startup/screens/StartForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>

#include "base/screens/MainMenu.h"
#include "data/DarkScenes.h"
#include "data/Semafor.h"
#include "fishing/ClassProfit.h"
#include "platform/Errors.h"
#include "platform/UiPort.h"
#include "platform/screens/Look.h"
#include "profiles/screens/PlayersList.h"
#include "startup/Loader.h"
#include "startup/Log.h"
#include "state/SceneModelState.h"

StartForm& StartForm::instance() {
    static StartForm* f = new StartForm();
    return *f;
}

StartForm::StartForm() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("StartForm"));
    setWindowTitle(QStringLiteral("Тихая заводь"));
    setFixedSize(sw::tw(4650), sw::tw(6135));
    // The profile list is made, and fills its list, once the screen texts are there, so
    // that the end of the start-up only has to show it.
    screenSteps.applyLanguage = [] { PlayersList::instance(); };
    // The last loading step loads the main menu, whose timer is the game clock.
    screenSteps.startClock = [] { MainMenu::instance().StartClock(); };
    Timer1.setInterval(1500);
    Timer1.setTimerType(Qt::PreciseTimer);
    Timer1.setSingleShot(false);
    connect(&Timer1, &QTimer::timeout, this, [this] {
        if (!Timer1Timer()) QApplication::exit(2);
    });
}

void StartForm::buildLabel() {
    if (lblLoading) return;
    // The first text of the program: the fonts are looked up here.
    lblLoading = new QLabel(QStringLiteral("Подождите, идет загрузка..."), this);
    lblLoading->setGeometry(sw::twRect(240, 5160, 4215, 255));
    lblLoading->setAlignment(Qt::AlignCenter);
    lblLoading->setFont(sw::arialFont(9, true));
    lblLoading->setStyleSheet(sw::look::text("yellow"));
}

bool StartForm::FormLoad() {
    if (!Semafor::CheckSingleInstance()) {
        sw::ui().messageBox(QStringLiteral("Приложение уже запущено"), QStringLiteral("Тихая заводь"),
                            sw::MsgButtons::Ok);
        return false;
    }
    // The splash's wait starts now; building the form's text and everything after it is
    // covered by that wait.
    Timer1.start();
    loader_ = std::make_unique<LoadResurse::LoaderRun>(screenSteps);
    QTimer::singleShot(0, this, &StartForm::loadNextStep);
    buildLabel();
    sw::centreOnScreen(this);
    return true;
}

void StartForm::showEvent(QShowEvent* e) {
    buildLabel();
    QWidget::showEvent(e);
}

void StartForm::showAtOnce() {
    show();
    QElapsedTimer waited;
    waited.start();
    while (windowHandle() && !windowHandle()->isExposed() && waited.elapsed() < 250)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    repaint();
}

void StartForm::loadNextStep() {
    if (!loader_ || loader_->finished()) return;
    loader_->runNext();
    if (!loader_->finished()) {
        QTimer::singleShot(0, this, &StartForm::loadNextStep);
        return;
    }
    // The bases are looked at while the splash still waits; the timer only starts the work.
    maps_ = std::make_unique<LoadResurse::MapsPlan>(LoadResurse::PlanMaps());
}

bool StartForm::Timer1Timer() {
    Timer1.stop();
    buildLabel();
    // The standard float height of the fishing screen's drawing area.
    sw::sceneModel().Popl[1].Height = 13;
    try {
        // The darker scene pictures are made on a worker thread; the loading does not wait.
        const QString design = lblLoading->text();
        const std::unique_ptr<LoadResurse::MapsPlan> maps = std::move(maps_);
        LoadResurse::PrepareMaps(maps ? *maps : LoadResurse::PlanMaps(), {[this](const QString& caption) {
                                      lblLoading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                                      lblLoading->setText(caption);
                                      lblLoading->repaint();
                                  },
                                  [this, design] {
                                      lblLoading->setAlignment(Qt::AlignCenter);
                                      lblLoading->setText(design);
                                      lblLoading->repaint();
                                  }});
        // The loading began with the splash; what it has not done yet is done now.
        std::unique_ptr<LoadResurse::LoaderRun> loader = std::move(loader_);
        if (!loader) loader = std::make_unique<LoadResurse::LoaderRun>(screenSteps);
        loader->finish();
    } catch (const sw::DataError& e) {
        failure = e.message();
        qCCritical(sw::lcStartup, "start-up failed: %s", qUtf8Printable(failure));
        sw::ui().messageBox(QStringLiteral("Игра не может запуститься.\n\n%1").arg(failure),
                            QStringLiteral("Ошибка загрузки"), sw::MsgButtons::Ok);
        return false;
    }
    ClassProfitList::ActivateMassProfit();
    hide();
    PlayersList::instance().show();
    emit startupFinished();
    return true;
}

void StartForm::paintEvent(QPaintEvent*) {
    // Drawn once: the loading caption repaints the picture beneath it at every change.
    const qreal ratio = devicePixelRatioF();
    if (splash_.isNull() || splash_.size() != size() * ratio) {
        splash_ = QPixmap(size() * ratio);
        splash_.setDevicePixelRatio(ratio);
        QPainter p(&splash_);
        drawSplash(p);
    }
    QPainter(this).drawPixmap(0, 0, splash_);
}

void StartForm::drawSplash(QPainter& p) const {
    // The splash: dawn over still water, drawn rather than shipped.
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const QRect pic = sw::twRect(80, 80, 4500, 6000);
    const int horizon = pic.top() + pic.height() * 45 / 100;
    QLinearGradient sky(pic.topLeft(), QPoint(pic.left(), horizon));
    sky.setColorAt(0, QColor(38, 52, 96));
    sky.setColorAt(0.6, QColor(214, 120, 92));
    sky.setColorAt(1, QColor(250, 206, 140));
    p.fillRect(QRect(pic.left(), pic.top(), pic.width(), horizon - pic.top()), sky);
    p.setBrush(QColor(255, 236, 180));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPoint(pic.center().x() + 40, horizon - 10), 34, 34);
    QPainterPath hills;
    hills.moveTo(pic.left(), horizon);
    hills.cubicTo(pic.left() + 80, horizon - 40, pic.left() + 160, horizon - 10, pic.left() + 220, horizon - 30);
    hills.cubicTo(pic.left() + 260, horizon - 45, pic.right() - 20, horizon - 15, pic.right(), horizon - 25);
    hills.lineTo(pic.right(), horizon);
    hills.closeSubpath();
    p.setBrush(QColor(34, 48, 52));
    p.drawPath(hills);
    QLinearGradient water(QPoint(pic.left(), horizon), pic.bottomLeft());
    water.setColorAt(0, QColor(232, 170, 120));
    water.setColorAt(0.3, QColor(70, 96, 120));
    water.setColorAt(1, QColor(16, 30, 48));
    p.fillRect(QRect(pic.left(), horizon, pic.width(), pic.bottom() - horizon), water);
    p.setPen(QPen(QColor(255, 230, 170, 120), 1));
    // The sun's path on the water, kept clear of the loading line.
    const int clearOf = (lblLoading ? lblLoading->geometry().top() : pic.bottom()) - 4;
    for (int i = 0; i < 14; ++i) {
        const int y = horizon + 8 + i * i * 2;
        if (y >= clearOf) break;
        const int half = 30 - i;
        if (half > 2) p.drawLine(pic.center().x() + 40 - half, y, pic.center().x() + 40 + half, y);
    }
    // A lone float.
    const QPoint f(pic.left() + 90, horizon + 120);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 40, 30));
    p.drawEllipse(QRect(f.x() - 4, f.y() - 14, 8, 12));
    p.setBrush(Qt::white);
    p.drawEllipse(QRect(f.x() - 4, f.y() - 4, 8, 8));
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.drawEllipse(QRect(f.x() - 16, f.y() + 2, 32, 6));
    p.setPen(QColor(255, 246, 220));
    p.setFont(sw::arialFont(22, true));
    p.drawText(QRect(pic.left(), pic.top() + 40, pic.width(), 50), Qt::AlignCenter, QStringLiteral("Тихая заводь"));
}
