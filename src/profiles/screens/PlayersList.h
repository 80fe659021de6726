#pragma once
// The profile list: create, delete and enter a local profile.
#include <QWidget>

class QLabel;
class QListWidget;
namespace sw { class CommandLabel; }

class PlayersList : public QWidget {
    Q_OBJECT
public:
    static PlayersList& instance();

    void ScanPlayers();
    // The profile the delete and enter commands act on; empty when nothing is selected.
    QString selectedName() const;

    void Label3Click();  // create
    void Label4Click();  // delete
    void Label6Click();  // enter

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    sw::CommandLabel* Label3 = nullptr;
    sw::CommandLabel* Label4 = nullptr;
    sw::CommandLabel* Label6 = nullptr;
    QListWidget* List1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    PlayersList();
};
