#pragma once
// The game's own message box: title, message and, for a new profile, an input row with "ok".
// It never blocks the caller and hides on a click or when another window becomes active.
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class DialBox : public QWidget {
    Q_OBJECT
public:
    static DialBox& instance();

    void showDialog(const QString& title, const QString& text, bool withInput);

    QLabel* Label1 = nullptr;     // title
    QLabel* Label3 = nullptr;     // message; a click hides the box
    QLineEdit* Text1 = nullptr;   // input row
    QPushButton* Command1 = nullptr;

    // Creates the profile typed into the input row.
    void Command1Click();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    DialBox();
};
