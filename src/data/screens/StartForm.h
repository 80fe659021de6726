#pragma once
// The borderless start form: splash, "Подождите, идет загрузка...", and the whole start-up
// 1500 ms after it appears.
#include <QTimer>
#include <QWidget>

class QLabel;

class StartForm : public QWidget {
    Q_OBJECT
public:
    static StartForm& instance();

    // Runs the single-instance check; false when another copy runs (the caller ends).
    bool FormLoad();
    // The whole start-up; false after a failure was reported.
    bool Timer1Timer();

    QLabel* lblLoading = nullptr;
    QTimer Timer1;

    // Start-up failed: the message, for the caller's exit code.
    QString failure;

signals:
    // The profile list is on screen.
    void startupFinished();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    StartForm();
};
