#pragma once
// The record post form: the fish chosen by a double click in the keepnet waits here until the
// player sends it to the result site or cancels.
#include <QWidget>

class QLabel;
namespace catch_ui { class ActionLabel; }

class Otpravka : public QWidget {
    Q_OBJECT
public:
    static Otpravka& instance();

    void Open();
    void Label1Click();  // send
    void Label2Click();  // cancel

    QLabel* Label3 = nullptr;  // the result site's address
    catch_ui::ActionLabel* Label1 = nullptr;
    catch_ui::ActionLabel* Label2 = nullptr;

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    Otpravka();
};
