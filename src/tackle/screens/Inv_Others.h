#pragma once
// The other-possessions hub (echo sounders, information, licences, provisions, houses, the
// exchange switch) and the echo-sounder chooser. One instance each, created on first use.
#include <QWidget>

class QCheckBox;
class QLabel;
class QListWidget;

class Inv_Others : public QWidget {
    Q_OBJECT
public:
    static Inv_Others& instance();
    void Open();

    QCheckBox* chkOnlineTransfers = nullptr;

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

    void mouseMoveEvent(QMouseEvent* e) override;

private:
    Inv_Others();
    QLabel* Label2 = nullptr;
};

class ecform : public QWidget {
    Q_OBJECT
public:
    static ecform& instance();
    // Shows the chooser with the owned echo sounders.
    void Open();
    void List1Click();
    void List1DblClick();

    QListWidget* List1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label2 = nullptr;

protected:
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    ecform();
};
