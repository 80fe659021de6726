/*
 * Builds the key-to-file lists of the interface pictures and the spin animation frames, and loads
 * them into the global ImageStore. loadAll resolves each path and reads the file once. It uses
 * QImageReader to check that the header names a readable format and a size, then stores the raw
 * bytes to be decoded on first use. A later key that resolves to the same file is stored as a
 * share of the first key. A missing, unopenable or unreadable file throws a DataError naming the
 * file as listed; this ends the load at that entry, and pictures stored before it stay in the
 * store.
 */
#include "data/InterfacePictures.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>

#include "data/ImageStore.h"
#include "platform/Errors.h"
#include "platform/Paths.h"

namespace LoadResurse {
namespace {

// A picture format the program reads, with a size in its header.
bool readablePicture(QByteArray bytes) {
    // Taking the bytes by value gives QBuffer the non-const array it needs; the reader looks only
    // at the header, not at the pixels.
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    return reader.canRead() && reader.size().isValid();
}

// Stores every picture of the list in list order. Each file is read once and its header
// checked; its pixels are decoded when a screen first draws it. Keys that share a file share
// the picture.
void loadAll(const std::vector<std::pair<QString, QString>>& list) {
    QHash<QString, QString> firstKey;  // file -> the key it was stored under first
    for (const auto& [key, file] : list) {
        const QString path = sw::resolvePath(file);
        // An empty resolved path and a path that is not a regular file are both reported as a
        // missing picture.
        if (path.isEmpty() || !QFileInfo(path).isFile())
            throw sw::DataError(file, 0, QStringLiteral("картинки нет"));
        // Files are compared by resolved path, so two entries written differently that resolve to
        // one file also share one picture.
        if (auto it = firstKey.constFind(path); it != firstKey.cend()) {
            sw::images().share(key, it.value());
            continue;
        }
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) throw sw::DataError(file, 0, QStringLiteral("картинка не читается"));
        QByteArray bytes = in.readAll();
        if (!readablePicture(bytes)) throw sw::DataError(file, 0, QStringLiteral("картинка не читается"));
        sw::images().setEncoded(key, std::move(bytes));
        // Only the first key of each file is recorded; later keys for the file reach it through
        // share.
        firstKey.insert(path, key);
    }
}

}  // namespace

std::vector<std::pair<QString, QString>> InterfacePictureList() {
    const QString dir = QStringLiteral("\\images\\interface\\");
    // (target, file name under \images\interface\)
    static const char* const kPictures[][2] = {
        {"MainMenu.Picture1", "mainmenu.jpg"},
        {"Shop.Picture1", "shop.jpg"},
        {"Shop.Stvorka1", "shop_part1.gif"},
        {"Shop.Stvorka2", "shop_part2.gif"},
        {"Shop.Picture3", "shopmcel.jpg"},
        {"Inventar.Picture1", "invent.jpg"},
        {"Inventar.Image1", "invent_menu1.gif"},
        {"Scene.Image1", "panel.gif"},
        {"Scene.Image2", "ind.gif"},
        {"Scene.Image3", "ind2.gif"},
        {"Scene.Image5", "scenetime.gif"},
        {"Scene.Image6", "scene_list.gif"},
        {"Scene.Image7", "scene_console.gif"},
        {"Scene.Image11", "onlturres.jpg"},
        {"Ulov.Picture1", "ulov background.jpg"},
        {"Ulov.Picture2", "ulov door.jpg"},
        {"Baza", "base.jpg"},
        {"Baza.Picture1", "sky.jpg"},
        {"DialBox", "msgbox.jpg"},
        {"frmSellAllFish", "msgbox.jpg"},
        {"MapLarge", "mapsmall background.jpg"},
        {"SetDev", "setdev.jpg"},
        {"FishOcenka", "scanfish.jpg"},
        {"Mixer", "prikmixer.jpg"},
        {"Inv_Others", "others.jpg"},
        {"ecform", "ecform.jpg"},
        {"Bar", "bar.jpg"},
        {"Gazeta", "gazeta.jpg"},
        {"MyInfo", "info.jpg"},
        {"BaseInfo", "baseinfo.jpg"},
        {"Statistica", "stat.jpg"},
        {"Instru", "instr.jpg"},
        {"TurnResultat", "turnresult.jpg"},
        {"Obiav", "obyav.jpg"},
        {"MailBox", "mailbox.jpg"},
        {"Prodazha", "prod.jpg"},
        {"Check", "chek.jpg"},
        {"RybInspector", "inspector.jpg"},
        {"TabRecord", "tabrecords.jpg"},
        {"Gastronom", "produktoviy.jpg"},
        {"MoyaProviziya", "proviziya.jpg"},
        {"BarMenu", "bar menu.jpg"},
        {"BuyDynamite", "dynamite.jpg"},
        {"BuyPutevka", "putevka.jpg"},
        {"BuyKatushka", "katushka.jpg"},
        {"Rastr.MordaByvaliy", "morda_byvaliy.jpg"},
        {"Rastr.Morda_petlya", "morda_petlya.jpg"},
        {"Rastr.MordaMorda", "morda_morda.jpg"},
        {"Rastr.MordaChinovnik", "morda_chinovnik.jpg"},
        {"Nedvizhimost", "nedvizhimost.jpg"},
        {"MyNedvizh", "mynedv.jpg"},
        {"TripSelect", "trselect.jpg"},
        {"MoveToBase", "move.jpg"},
        {"BuyCar", "buycar.jpg"},
        {"ShowMycar", "showmycar.jpg"},
        {"Tur", "tur.jpg"},
        {"Gibdd", "gibdd.jpg"},
        {"MyStatus", "univ.jpg"},
        {"BuyLicense", "buylicense.jpg"},
        {"MyLicezsii", "mylicense.jpg"},
        {"EnterClub", "enterclub.jpg"},
        {"OnlineTurnir", "onlineturn.jpg"},
    };
    // Entries keep the table's order; "DialBox" and "frmSellAllFish" both name msgbox.jpg, so
    // loadAll stores the second as a share of the first.
    std::vector<std::pair<QString, QString>> list;
    for (const auto& p : kPictures)
        list.emplace_back(QString::fromLatin1(p[0]), dir + QString::fromLatin1(p[1]));
    // The landing net is the one picture kept with the catch pictures.
    list.emplace_back(QStringLiteral("Scene.Podsach_Pic"), QStringLiteral("\\images\\pic\\podsachnik.gif"));
    return list;
}

std::vector<std::pair<QString, QString>> SpinAnimationList() {
    const QString dir = QStringLiteral("\\images\\animation\\");
    std::vector<std::pair<QString, QString>> list;
    // Frames are numbered from 1, and each key takes the file with the same number, e.g.
    // "Rastr.SpIzgib(3)" from speen(izgib3).gif.
    for (int i = 1; i <= 5; ++i)
        list.emplace_back(QStringLiteral("Rastr.SpIzgib(%1)").arg(i), dir + QStringLiteral("speen(izgib%1).gif").arg(i));
    for (int i = 1; i <= 3; ++i)
        list.emplace_back(QStringLiteral("Rastr.SpZabr(%1)").arg(i), dir + QStringLiteral("zabros(%1).gif").arg(i));
    for (int i = 1; i <= 2; ++i)
        list.emplace_back(QStringLiteral("Rastr.SpPods(%1)").arg(i), dir + QStringLiteral("podsechka(%1).gif").arg(i));
    list.emplace_back(QStringLiteral("Rastr.SpNormal"), dir + QStringLiteral("speen(normal).gif"));
    // The two float pictures lie directly under \images, not in the animation folder.
    list.emplace_back(QStringLiteral("Rastr.PoplH"), QStringLiteral("\\images\\popl(h).gif"));
    list.emplace_back(QStringLiteral("Rastr.PoplW"), QStringLiteral("\\images\\popl(w).gif"));
    return list;
}

// Stops at the first bad picture with the DataError from loadAll; the caller receives the
// exception.
void LoadInterfacePictures() { loadAll(InterfacePictureList()); }

void LoadSpinAnimation() { loadAll(SpinAnimationList()); }

}  // namespace LoadResurse
