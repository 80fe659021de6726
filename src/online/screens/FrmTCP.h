#pragma once
// The connection form: the server choice, "Подключиться" and "Назад". Its time-out timer
// forwards Online::Timers(), and, as the form stands as long as the player is online, its
// ReturnsTimer forwards Transfers::Timers() (refused gifts going back in their turn); the form
// shows and hides as sw::onlineState().FrmTcpVisible says.
#include <QTimer>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
namespace sw {
class TimerForwarder;
}

class FrmTCP : public QWidget {
public:
    static FrmTCP& instance();

    void refresh();

    QLabel* Label2 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* Command9 = nullptr;
    QPushButton* Command11 = nullptr;
    QTimer Timer2;
    QTimer ReturnsTimer;

protected:
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    FrmTCP();
    sw::TimerForwarder* timers_ = nullptr;
    sw::TimerForwarder* returnTimers_ = nullptr;
};

// The server statistics window: the title line, the lines the server sent, "Закрыть".
class ServerStat : public QWidget {
public:
    static ServerStat& instance();

    void refresh();

    QLabel* Label1 = nullptr;
    class QListWidget* List1 = nullptr;
    QLabel* Label4 = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    ServerStat();
    void close();
};

// The online password dialog: a masked box, "Принять" and "Отменить".
class frmParol : public QWidget {
public:
    static frmParol& instance();

    // Shown with the box holding the kept password (the first time in a run) or its last text.
    void open();

    class QLineEdit* txtParol = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    frmParol();
    void cmdOKClick();
    void cmdCancelClick();
    bool loaded_ = false;
};
