#pragma once
// The player's mailbox: the letters of the profile's mail folder and the chosen one shown as
// a local page. No scripts and no network: pictures come only from the mail folder, and a
// link opens only through the web-page opener.
#include <QTextBrowser>
#include <QWidget>
#include <vector>

#include "base/Notepad.h"

class QListWidget;
namespace sw {
class HotSpot;
}

// Shows local HTML and loads nothing from outside its folder.
class LetterView : public QTextBrowser {
    Q_OBJECT
public:
    explicit LetterView(QWidget* parent = nullptr);
    void showLetter(const QString& html, const QString& folder);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QString folder_;
};

class MailBox : public QWidget {
    Q_OBJECT
public:
    static MailBox& instance();
    // Lists the letters anew and shows the mailbox.
    void Open();
    void List1Click();

    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    LetterView* MailBrowser = nullptr;
    sw::HotSpot* Close = nullptr;  // "Закрыть"; Escape closes as well

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    MailBox();
    std::vector<MailLogic::Letter> letters_;
};
