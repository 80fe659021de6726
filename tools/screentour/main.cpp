// Paints every window of the game, as the screen tour leaves it, onto one contact sheet for people
// to look at; under each picture its name and the layout faults found on it (in red).
//
//   screensheet <program folder> <sheet.png> [<folder for one picture per window>]
//
// The program folder is copied first: the tour writes a profile, and the build's own folder
// stays as the build made it.
#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

#include "LayoutCheck.h"
#include "ScreenTour.h"
#include "platform/UiPort.h"
#include "platform/screens/Look.h"

namespace {

// One stop's result: the caption name, the window's grabbed picture and the layout faults found on
// it, all kept until the whole sheet is drawn.
struct Shot {
    QString name;
    QImage picture;
    QStringList faults;
};

// Lays the shots out four to a row in 640-pixel cells with 16-pixel gaps, so the sheet is 4 × 656
// + 16 = 2640 pixels wide; each row is as tall as its tallest picture after capping, plus a
// 64-pixel caption band and a gap.
void drawSheet(const std::vector<Shot>& shots, const QString& path) {
    constexpr int kColumns = 4;
    constexpr int kCell = 640;
    constexpr int kGap = 16;
    constexpr int kCaption = 64;
    std::vector<int> rowHeights((shots.size() + kColumns - 1) / kColumns, 0);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        // boundedTo caps each side on its own: an 800×600 window counts as 640×600 and a 500×900
        // one as 500×680, so a row holding both is 680 high.
        const QSize s = shots[i].picture.size().boundedTo(QSize(kCell, kCell * 3 / 4 + 200));
        rowHeights[i / kColumns] = std::max(rowHeights[i / kColumns], s.height());
    }
    int height = kGap;
    for (int h : rowHeights) height += h + kCaption + kGap;
    QImage sheet(kColumns * (kCell + kGap) + kGap, height, QImage::Format_RGB32);
    sheet.fill(QColor(40, 36, 32));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    int top = kGap;
    for (std::size_t row = 0; row < rowHeights.size(); ++row) {
        for (int c = 0; c < kColumns; ++c) {
            const std::size_t i = row * kColumns + c;
            if (i >= shots.size()) break;
            const Shot& s = shots[i];
            const QRect cell(kGap + c * (kCell + kGap), top, kCell, rowHeights[row]);
            QImage pic = s.picture;
            // Pictures that fit are drawn at their own size in the cell's top-left corner; larger
            // ones shrink with their aspect ratio kept, and none is enlarged.
            if (pic.width() > cell.width() || pic.height() > cell.height())
                pic = pic.scaled(cell.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            p.drawImage(cell.topLeft(), pic);
            p.setPen(QColor(255, 236, 180));
            p.setFont(sw::verdanaFont(10, true));
            // cell.bottom() is the cell's last pixel row, so the name sits 4 pixels below the
            // picture and the red fault lines get the remaining 40 pixels of the caption band,
            // wrapped.
            p.drawText(QRect(cell.left(), cell.bottom() + 4, kCell, 18), Qt::AlignLeft, s.name);
            p.setFont(sw::verdanaFont(7));
            p.setPen(QColor(255, 90, 80));
            p.drawText(QRect(cell.left(), cell.bottom() + 22, kCell, kCaption - 24), Qt::AlignLeft | Qt::TextWordWrap,
                       s.faults.join(u'\n'));
        }
        top += rowHeights[row] + kCaption + kGap;
    }
    p.end();
    sheet.save(path);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: screensheet <program folder> <sheet.png> [<folder for single pictures>]\n");
        return 2;
    }
    const QString singles = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString();
    // The temporary folder, and the profile the tour writes into it, are removed when main
    // returns.
    QTemporaryDir scratch;
    sw::tour::setUpWorld(QString::fromLocal8Bit(argv[1]), scratch.path() + QStringLiteral("/game"));
    std::vector<Shot> shots;
    int faults = 0;
    for (const sw::tour::Stop& stop : sw::tour::stops()) {
        QWidget* w = stop.open();
        // The picture is grabbed and the faults are checked before hideAll, while the window is
        // still shown as open() left it.
        Shot s{stop.name, w->grab().toImage(), sw::tour::layoutFaults(w)};
        for (const QString& f : s.faults) std::printf("%s: %s\n", qUtf8Printable(stop.name), qUtf8Printable(f));
        // Faults are only printed and counted; main returns 0 whatever their number.
        faults += static_cast<int>(s.faults.size());
        if (!singles.isEmpty())
            s.picture.save(QStringLiteral("%1/%2-%3.png").arg(singles).arg(shots.size() + 1, 2, 10, QChar(u'0')).arg(stop.screen));
        shots.push_back(std::move(s));
        // Each stop begins with no window of the game showing.
        sw::tour::hideAll();
    }
    drawSheet(shots, QString::fromLocal8Bit(argv[2]));
    std::printf("screensheet: %zu windows, %d layout faults, %s\n", shots.size(), faults, argv[2]);
    sw::setUiPort(std::make_unique<sw::NullUiPort>());
    return 0;
}
