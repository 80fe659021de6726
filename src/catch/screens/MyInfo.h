#pragma once
// The info hub: a picture whose spots lead to the newspaper, the catch statistics, the status
// screen and the player's car.
#include <QWidget>

namespace catch_ui { class ActionLabel; }

class MyInfo : public QWidget {
    Q_OBJECT
public:
    static MyInfo& instance();

    void Open();
    void Label1Click();  // close
    void Label2Click();  // newspaper
    void Label3Click();  // statistics
    void Label4Click();  // status
    void Label6Click();  // car

    catch_ui::ActionLabel* Label1 = nullptr;
    catch_ui::ActionLabel* Label2 = nullptr;
    catch_ui::ActionLabel* Label3 = nullptr;
    catch_ui::ActionLabel* Label4 = nullptr;
    catch_ui::ActionLabel* Label6 = nullptr;

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    MyInfo();
};
