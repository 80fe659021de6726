#pragma once
// The rod set-up dialog: retrieve speed, rig and float depth of the active rod. One
// instance, created on first use.
#include <QWidget>

class QFrame;
class QLineEdit;

class SetDev : public QWidget {
    Q_OBJECT
public:
    static SetDev& instance();

    // Shows the dialog for the active rod (the fishing screen checks that there is one).
    void Open();
    void SpeedClick(int speed);
    void RigClick(const QString& rig);
    void DepthButton(int delta);

    QLineEdit* Text1 = nullptr;
    QFrame* Shape1 = nullptr;
    QFrame* Shape2 = nullptr;

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    SetDev();
    void Text1Change();
    void setDepthText(const QString& text);
    bool inChange_ = false;
};
