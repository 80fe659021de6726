/*
 * The profile list window, made once and kept: it lays out a title, three command labels and a
 * list from the language captions, and fills the list from Profiles::ScanPlayers. Each command
 * acts on the selected row through selectedName: create opens the game's input dialog, delete asks
 * first and then rescans, enter hides the window and enters the profile. DialBox calls ScanPlayers
 * and shows this window again once a new profile has been created.
 */
#include "profiles/screens/PlayersList.h"

#include <QLabel>
#include <QListWidget>

#include "data/GameFunc.h"
#include "data/SetLanguage.h"
#include "data/screens/StoredBackground.h"
#include "platform/UiPort.h"
#include "platform/screens/ListRows.h"
#include "platform/screens/Look.h"
#include "profiles/Profiles.h"
#include "state/ConfigState.h"

using sw::twRect;

// Made on the first call and never destroyed, so the list is scanned once when the window is
// built.
PlayersList& PlayersList::instance() {
    static PlayersList* w = new PlayersList();
    return *w;
}

PlayersList::PlayersList()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("PlayersList"));
    setFixedSize(sw::tw(5730), sw::tw(2745));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, sw::bgrColor(0xE0E0E0));
    setPalette(pal);
    setWindowTitle(SetLanguage::Caption(QStringLiteral("PlayersList")));

    // The window's picture carries the panel behind the commands, their plates and the list's
    // ground; the design colours stay beneath it for a program folder without the picture.
    Label1 = new QLabel(this);
    Label1->setGeometry(twRect(0, 0, 2415, 2745));
    Label1->setStyleSheet(sw::look::transparent());

    Label2 = new QLabel(SetLanguage::Caption(QStringLiteral("PlayersList"), QStringLiteral("Label2")), this);
    Label2->setGeometry(twRect(120, 120, 2295, 495));
    Label2->setFont(sw::verdanaFont(9.75, true));
    Label2->setWordWrap(true);
    Label2->setStyleSheet(sw::look::text("white"));

    // All three commands share the left edge, width and height; only the top differs: 720, 1080
    // and 1440 twips put them in rows 360 twips apart.
    auto command = [this](sw::CommandLabel*& label, const char* name, int top) {
        label = new sw::CommandLabel(this);
        label->setText(SetLanguage::Caption(QStringLiteral("PlayersList"), QString::fromLatin1(name)));
        label->setGeometry(twRect(120, top, 1455, 255));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(sw::verdanaFont(8.25));
        label->setStyleSheet(sw::look::text("#fff0c8"));
    };
    command(Label3, "Label3", 720);
    command(Label4, "Label4", 1080);
    command(Label6, "Label6", 1440);
    connect(Label3, &sw::CommandLabel::clicked, this, &PlayersList::Label3Click);
    connect(Label4, &sw::CommandLabel::clicked, this, &PlayersList::Label4Click);
    connect(Label6, &sw::CommandLabel::clicked, this, &PlayersList::Label6Click);

    List1 = new QListWidget(this);
    List1->setGeometry(twRect(1680, 660, 3855, 1950));
    List1->setFont(sw::verdanaFont(9.75));
    List1->setSortingEnabled(false);
    // The longest name a profile takes goes on in a second line.
    sw::wrapRows(List1);
    List1->setStyleSheet(sw::look::list("#f4f1e6", "#1c1208", "#9a6a3a", "#fff0c8"));
    // A double-click enters the row like the enter command does.
    connect(List1, &QListWidget::itemDoubleClicked, this, &PlayersList::Label6Click);

    ScanPlayers();
}

// Called by the constructor, after every delete, and by DialBox once a new profile exists.
void PlayersList::ScanPlayers() {
    sw::showNewRows(List1, Profiles::ScanPlayers());
}

QString PlayersList::selectedName() const {
    const QListWidgetItem* item = List1->currentItem();
    // A row can be current without being selected; then the commands get the empty text and do
    // nothing.
    return item && item->isSelected() ? item->text() : QString();
}

void PlayersList::Label3Click() { GameFunc::ShowDialog(sw::Text(11), sw::Text(13), true); }

void PlayersList::Label4Click() {
    const QString name = selectedName();
    // The conditions short-circuit: no selection or a No answer deletes nothing, and the reason is
    // shown only when the deletion failed and the profile is linked; any other failure passes
    // silently.
    if (!name.isEmpty() &&
        sw::ui().messageBox(QStringLiteral("Really?\n\n%1").arg(name), windowTitle(), sw::MsgButtons::YesNo) ==
            sw::MsgAnswer::Yes &&
        !Profiles::DeleteProfile(name) && Profiles::IsLinkedProfile(name)) {
        const QString why = Profiles::LinkedProfileMessage(name);
        sw::ui().messageBox(QStringLiteral("Профиль не удалён: ") + why + u'.', windowTitle(), sw::MsgButtons::Ok);
    }
    ScanPlayers();
}

void PlayersList::Label6Click() {
    const QString name = selectedName();
    if (name.isEmpty()) return;
    hide();
    Profiles::EnterProfile(name);
}

void PlayersList::paintEvent(QPaintEvent*) {
    sw::paintProgramBackground(this, QStringLiteral("\\images\\interface\\players.jpg"));
}

// Centred on every show, so the window comes back to the middle of the screen even after the
// player has moved it.
void PlayersList::showEvent(QShowEvent* e) {
    sw::centreOnScreen(this);
    QWidget::showEvent(e);
}
