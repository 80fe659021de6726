// A text field's menu shows what the field cannot do now as the menu draws what is out of
// reach: in a faded ink, unlike the items the player can use. On an empty field nothing can be
// undone, cut or copied, and with only a picture copied nothing can be pasted. Each look the
// game gives its fields keeps that apart: the game's paper and the system's menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <algorithm>

#include "ScreenTour.h"
#include "TourFixture.h"
#include "TourStops.h"
#include "base/screens/Bar.h"
#include "base/screens/NotepadMy.h"
#include "fishing/screens/Scene.h"
#include "online/screens/FrmTCP.h"
#include "online/screens/OnlineTurnir.h"
#include "platform/screens/QtTexts.h"
#include "profiles/screens/DialBox.h"
#include "state/BaseLifeState.h"
#include "state/SceneControlState.h"
#include "support/TestSupport.h"
#include "tackle/screens/SetDev.h"

namespace {

using sw::test::openStop;
using sw::test::pictureCopied;
using sw::test::fishingChat;
using sw::test::barChat;

// A menu's look: its ground, the ink of what can be done and the ink of what cannot.
struct MenuLook {
    const char* name;
    QRgb ground, ink, faded;
};
const MenuLook kPaper{"the game's paper", 0xfbf3dc, 0x1c1208, 0xa08c6c};
const MenuLook kSystem{"the system's", 0xffffff, 0x000000, 0xbebebe};

const QString kUndo = QStringLiteral("Отменить действие");
const QString kRedo = QStringLiteral("Повторить действие");
const QString kCut = QStringLiteral("Вырезать");
const QString kCopy = QStringLiteral("Копировать");
const QString kPaste = QStringLiteral("Вставить");
const QString kDelete = QStringLiteral("Удалить");
const QString kSelectAll = QStringLiteral("Выделить всё");
const QStringList kItems = {kUndo, kRedo, kCut, kCopy, kPaste, kDelete, kSelectAll};

bool near(QRgb a, QRgb b) {
    constexpr int kSlack = 16;
    return std::abs(qRed(a) - qRed(b)) <= kSlack && std::abs(qGreen(a) - qGreen(b)) <= kSlack &&
           std::abs(qBlue(a) - qBlue(b)) <= kSlack;
}

int distance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

std::string name(QRgb c) { return QColor(c).name().toStdString(); }

// One item as drawn: the ground (the commonest colour inside it) and the ink (the colour
// farthest from the ground: the full stroke of a letter, not its smoothed edge).
struct Drawn {
    bool enabled = false;
    QRgb ground = 0, ink = 0;
};

// The menu as drawn, by item text.
QHash<QString, Drawn> drawnItems(QMenu* menu) {
    const QImage picture = menu->grab().toImage();
    const qreal scale = picture.devicePixelRatio();
    QHash<QString, Drawn> items;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        // Inside the item, clear of the menu's frame.
        const QRect r = menu->actionGeometry(a).adjusted(3, 3, -3, -3);
        const QRect px(QPoint(qRound(r.left() * scale), qRound(r.top() * scale)), r.size() * scale);
        QHash<QRgb, int> counts;
        for (int y = px.top(); y <= px.bottom(); ++y)
            for (int x = px.left(); x <= px.right(); ++x) ++counts[picture.pixel(x, y) | 0xff000000];
        Drawn d;
        d.enabled = a->isEnabled();
        int most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > most) most = it.value(), d.ground = it.key();
        d.ink = d.ground;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (distance(it.key(), d.ground) > distance(d.ink, d.ground)) d.ink = it.key();
        items.insert(a->text().remove(u'&').section(u'\t', 0, 0), d);
    }
    return items;
}

// Opens the field's menu as a right-click on it opens it, and draws it.
QHash<QString, Drawn> openMenu(QWidget* field) {
    // A page takes the click on the paper inside its frame.
    QWidget* clicked = field;
    if (auto* page = qobject_cast<QAbstractScrollArea*>(field)) clicked = page->viewport();
    const QPoint at(4, clicked->height() / 2);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, clicked->mapToGlobal(at));
    QApplication::sendEvent(clicked, &rightClick);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
        ADD_FAILURE() << "no menu opened";
        return {};
    }
    QApplication::processEvents();
    QHash<QString, Drawn> items = drawnItems(menu);
    menu->close();
    QApplication::processEvents();
    return items;
}

QMimeData* textCopied() {
    auto* data = new QMimeData;
    data->setText(QStringLiteral("Лещ"));
    return data;
}

// Empties the field; what it keeps (a field of a number keeps its nought) is its own. Setting
// the text anew also forgets what could be undone.
QString emptied(QWidget* field) {
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        line->setText(QString());
        return line->text();
    }
    auto* page = qobject_cast<QPlainTextEdit*>(field);
    page->setPlainText(QString());
    return page->toPlainText();
}

struct Field {
    const char* what;
    QWidget* (*open)();
    const MenuLook* look;
};

class FieldMenuTest : public sw::test::TourTest {
protected:
    sw::test::ScopedRecordingUi ui_;
};

TEST_F(FieldMenuTest, EveryFieldsMenuFadesWhatTheFieldCannotDo) {
    ASSERT_TRUE(sw::loadQtTexts());
    const Field fields[] = {
        {"profile name", [] {
             openStop(QStringLiteral("Новый профиль"));
             return static_cast<QWidget*>(DialBox::instance().Text1);
         }, &kPaper},
        {"password", [] {
             openStop(QStringLiteral("Пароль"));
             return static_cast<QWidget*>(frmParol::instance().txtParol);
         }, &kPaper},
        {"float depth", [] {
             openStop(QStringLiteral("Настройка снасти"));
             return static_cast<QWidget*>(SetDev::instance().Text1);
         }, &kPaper},
        {"server choice", [] {
             openStop(QStringLiteral("Сетевая игра"));
             return static_cast<QWidget*>(FrmTCP::instance().Combo1->lineEdit());
         }, &kPaper},
        {"private message", [] {
             openStop(QStringLiteral("Рыбалка: передача игроку"));
             return static_cast<QWidget*>(Scene::instance().Text1);
         }, &kPaper},
        {"money gift", [] {
             openStop(QStringLiteral("Рыбалка: передача игроку"));
             return static_cast<QWidget*>(Scene::instance().Text2);
         }, &kPaper},
        {"lobby chat line", [] {
             openStop(QStringLiteral("Онлайн-турниры"));
             return static_cast<QWidget*>(OnlineTurnir::instance().Text3);
         }, &kPaper},
        {"tournament name", [] {
             openStop(QStringLiteral("Онлайн-турнир: новый"));
             return static_cast<QWidget*>(OnlineTurnir::instance().txtNazv);
         }, &kPaper},
        {"tournament goal", [] {
             openStop(QStringLiteral("Онлайн-турнир: новый"));
             return static_cast<QWidget*>(OnlineTurnir::instance().Combo1->lineEdit());
         }, &kPaper},
        {"fishing chat line", fishingChat, &kSystem},
        {"bar chat line", barChat, &kSystem},
        {"notepad", [] {
             openStop(QStringLiteral("Блокнот"));
             return static_cast<QWidget*>(NotepadMy::instance().Text1);
         }, &kSystem},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(std::string(f.what) + " in " + f.look->name + " look");
        QWidget* field = f.open();
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(field->isVisible());
        const QString kept = emptied(field);
        // What can be done on the field as it stands, with text on the clipboard and with only a
        // picture there.
        const struct {
            const char* copied;
            QMimeData* (*clipboard)();
            QStringList can;
        } cases[] = {
            {"text copied", textCopied, kept.isEmpty() ? QStringList{kPaste} : QStringList{kPaste, kSelectAll}},
            {"a picture copied", pictureCopied, kept.isEmpty() ? QStringList{} : QStringList{kSelectAll}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.copied);
            const QStringList& can = c.can;
            QApplication::clipboard()->setMimeData(c.clipboard());
            const QHash<QString, Drawn> menu = openMenu(field);
            ASSERT_EQ(menu.size(), kItems.size()) << QStringList(menu.keys()).join(u", ").toStdString();
            for (const QString& item : kItems) {
                SCOPED_TRACE(item.toStdString());
                ASSERT_TRUE(menu.contains(item));
                const Drawn& d = menu[item];
                const bool enabled = can.contains(item);
                EXPECT_EQ(d.enabled, enabled);
                EXPECT_TRUE(near(d.ground, f.look->ground)) << name(d.ground);
                EXPECT_TRUE(near(d.ink, enabled ? f.look->ink : f.look->faded)) << name(d.ink);
            }
            // A faded item is told from an item the player can use at a glance.
            if (can.isEmpty()) continue;
            for (const QString& item : kItems) {
                if (can.contains(item)) continue;
                EXPECT_GT(distance(menu[item].ink, menu[can.first()].ink), 150)
                    << item.toStdString() << " " << name(menu[item].ink) << " beside " << can.first().toStdString()
                    << " " << name(menu[can.first()].ink);
            }
        }
        sw::tour::hideAll();
    }
}

}  // namespace
