#pragma once
// The online tournament lobby of a base: the tournaments open here, the one looked at with its
// two teams, the creation panel, the owner's start and cancel, the start countdown and the
// lobby's chat. It draws sw::OnlineTourState and calls the rules of online/OnlineTour.h; when
// the rules close it, the hub (or, at the start, the base map) comes back.
#include <QTimer>
#include <QWidget>
#include <QRect>
#include <QString>
#include <array>
#include <initializer_list>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
namespace sw {
class HotSpot;
class TimerForwarder;
}  // namespace sw

class OnlineTurnir : public QWidget {
    Q_OBJECT
public:
    static OnlineTurnir& instance();
    static bool exists();

    // The hub's lobby picture: the lobby opens (and the hub hides) while online.
    void Open();
    // Shows what the rules left in the state.
    void refresh();

    QListWidget* lstTurnirs = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* JoinHint = nullptr;      // how a tournament of the list is joined
    sw::HotSpot* Label14 = nullptr;  // "Обновить"
    sw::HotSpot* Label6 = nullptr;   // "Начать новый"
    QLabel* lblCel = nullptr;
    QLabel* lblVznos = nullptr;
    QLabel* lblFond = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    sw::HotSpot* Label16 = nullptr;  // "Старт"
    sw::HotSpot* Label15 = nullptr;  // "Отменить"
    sw::HotSpot* Label7 = nullptr;   // "Выход"
    QFrame* Frame1 = nullptr;        // creation panel
    QLineEdit* txtNazv = nullptr;
    QLineEdit* txtVznos = nullptr;
    QPushButton* VScroll1Up = nullptr;    // the fee arrows (VScroll1)
    QPushButton* VScroll1Down = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    sw::HotSpot* Label9 = nullptr;  // "Начать"
    sw::HotSpot* Label8 = nullptr;  // "Отмена"
    QFrame* Frame2 = nullptr;       // countdown
    QLabel* Label18 = nullptr;
    QFrame* Frame5 = nullptr;       // chat line
    QLineEdit* Text3 = nullptr;
    std::array<QLabel*, 8> MultiInfo{};
    QTimer Timer2;

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // A command of the lobby (a caption that acts when clicked), placed from a table.
    struct Command {
        sw::HotSpot* OnlineTurnir::*spot;
        QRect px;
        QString caption;
        void (*action)();
    };

    OnlineTurnir();
    sw::HotSpot* command(QWidget* parent, const QRect& px, const QString& text);
    void placeCommands(QWidget* parent, std::initializer_list<Command> commands);
    void placeCreatePanel();
    void placeCountdownAndChat();
    void rulesClosed();
    sw::TimerForwarder* timers_ = nullptr;
    bool shown_ = false;  // the lobby is up as the state last said
};
