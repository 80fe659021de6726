#pragma once
// The borderless start form: splash, "Подождите, идет загрузка...", and the whole start-up
// 1500 ms after it appears.
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "data/DarkScenes.h"
#include "startup/Loader.h"

class QLabel;
class QPainter;

class StartForm : public QWidget {
    Q_OBJECT
public:
    static StartForm& instance();

    // Runs the single-instance check; false when another copy runs (the caller ends).
    // Otherwise starts the timer and the loader, whose steps run one per turn of the event
    // loop while the splash is up.
    bool FormLoad();
    // Shows the splash and paints it before returning, so it is on screen while the rest of the
    // program starts (the window system's first expose is waited for, a short while at most).
    void showAtOnce();
    // The rest of the start-up: the darker pictures, the loader steps not yet run (all of
    // them when the loading was not started), the profile list. False after a failure was
    // reported.
    bool Timer1Timer();

    // The loader's screen steps (the main menu installs its clock start here).
    LoadResurse::ScreenSteps screenSteps;

    QLabel* lblLoading = nullptr;  // made by FormLoad, or when the form is first shown
    QTimer Timer1;

    // Start-up failed: the message, for the caller's exit code.
    QString failure;

signals:
    // The profile list is on screen.
    void startupFinished();

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    StartForm();
    void loadNextStep();
    // The loading caption; made once, on the first need.
    void buildLabel();
    void drawSplash(QPainter& p) const;

    // The loading under way while the splash is up; taken by the timer.
    std::unique_ptr<LoadResurse::LoaderRun> loader_;
    // The bases looked at once the loading was done, for the timer.
    std::unique_ptr<LoadResurse::MapsPlan> maps_;
    QPixmap splash_;
};
