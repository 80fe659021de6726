// The pictures and sounds of the program folder: everything the inventory names was made, at its
// size and in its format, and the inventory's rules follow the plain sources.
#include "../../tools/painter/Inventory.h"
#include "data/DarkScenes.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

const QString kGameDir = QStringLiteral(SW_GAME_DIR);
const QString kGamedata = QStringLiteral(SW_SOURCE_DIR) + "/gamedata";

// Where the game itself finds a program-folder path (folder names match without regard to case).
QString inGame(const QString& path) {
  sw::setProgramFolder(kGameDir);
  return sw::resolvePath(QString(path).replace('/', '\\'));
}

art::Inventory inventory() { return art::readInventory(kGamedata + "/art/inventory.txt"); }

QList<art::Entry> allPictures() {
  const art::Inventory inv = inventory();
  QList<art::Entry> out;
  for (const art::Entry& e : inv.fixed)
    if (e.kind == "pic") out << e;
  out << art::expandRules(inv, kGamedata);
  return out;
}

void writeFile(const QString& path, const QByteArray& text) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text);
}

uint32_t le32(const QByteArray& b, int at) {
  return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 | static_cast<uint8_t>(b[at + 2]) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
uint16_t le16(const QByteArray& b, int at) { return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8); }

} // namespace

TEST(ArtPictures, EveryPictureExistsWithItsSizeAndFormat) {
  const QList<art::Entry> pictures = allPictures();
  ASSERT_GT(pictures.size(), 100);
  for (const art::Entry& e : pictures) {
    SCOPED_TRACE(e.path.toStdString());
    QImageReader reader(inGame(e.path));
    ASSERT_TRUE(reader.canRead()) << "missing or unreadable";
    EXPECT_EQ(reader.format(), e.isGif() ? QByteArray("gif") : QByteArray("jpeg"));
    EXPECT_EQ(reader.size(), e.size);
    EXPECT_FALSE(reader.read().isNull());
  }
}

// Files the screens and the fishing code open by a fixed name (apart from the screen pictures
// that the start-up loads): each must be in the program folder.
TEST(ArtPictures, EveryFileOpenedByAFixedNameIsMade) {
  QStringList files{"images/pic/clear.jpg", "images/pic/leska.jpg", "images/pic/small/leska.jpg",
                    "images/pic/lopata.jpg", "images/pic/podsachnik.gif", "images/pic/club_fisher.jpg",
                    "images/pic/club_kelvarro.jpg", "images/pic/club_sportfishing.jpg",
                    "images/pic/car_bad.gif", "images/pic/car_normal.gif", "images/pic/car_super.gif",
                    "images/dev/koptilna.jpg", "images/dev/ec_depth scan.gif", "images/dev/ec_waterscan.gif",
                    "images/dev/ec_fishfinder.gif", "images/dev/ryba_zharenaya.gif", "images/dev/ryba_kopchenaya.gif",
                    "images/interface/inspector2.jpg", "images/interface/inspector3.jpg", "images/interface/ec1.gif",
                    "images/interface/ec2.gif", "images/interface/ec3.gif", "images/interface/ec2_p.jpg",
                    "images/interface/ec3_p.jpg", "images/interface/players.jpg", "images/interface/transonof.jpg",
                    "images/interface/msgbox.jpg", "mail/blanks/fon1.jpg",
                    "Sound/clback.wav", "Sound/click.wav", "Sound/dialog.wav", "Sound/ksh.wav", "Sound/mess.wav",
                    "Sound/pluh.wav", "Sound/boom.wav", "Sound/buy.wav", "Sound/crsp.wav", "Sound/kluet.wav",
                    "Sound/ring.wav", "Sound/night1.wav", "Sound/night2.wav"};
  for (const char* base : {"grechka", "oves", "manka", "zhmyh", "psheno", "otrubi"})
    files << QStringLiteral("images/dev/pr_%1.gif").arg(QLatin1String(base));
  for (int n = 1; n <= 10; ++n) files << QStringLiteral("images/pic/star%1.gif").arg(n);
  for (int n = 1; n <= 15; ++n) files << QStringLiteral("Sound/fon%1.wav").arg(n);
  for (const QString& f : files) {
    const QString path = inGame(f);
    EXPECT_TRUE(!path.isEmpty() && QFileInfo(path).isFile() && QFileInfo(path).size() > 0) << f.toStdString();
  }
}

TEST(ArtPictures, FloatsRodsAndNetAreSeeThroughWhereNothingIsDrawn) {
  for (const art::Entry& e : inventory().fixed) {
    if (e.style != "float" && e.style != "rod" && e.style != "net") continue;
    SCOPED_TRACE(e.path.toStdString());
    const QImage img = QImage(inGame(e.path)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(img.isNull());
    int clear = 0, solid = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) (qAlpha(img.pixel(x, y)) == 0 ? clear : solid)++;
    EXPECT_GT(clear, 0);
    EXPECT_GT(solid, 0);
  }
}

namespace {

// How the picture of each style meets its frame. A ground, a plate, a panel or a device's face
// is the picture itself and runs to its edge (the float too: drawn to the pixel, its outline is
// its frame). A thing drawn on a see-through ground or on a painted ground (the studio's behind
// an item, the water behind a fish) lies wholly inside, with two pixels of ground to every edge:
// the GIF keeps a pixel only where paint covers half of it, so a rim kept in the last pixel but
// one may have gone on to the edge and been cut there.
enum class PictureFrame { Filled, CutOut, OnGround };

const QHash<QString, PictureFrame>& frameOfStyle() {
  using enum PictureFrame;
  static const QHash<QString, PictureFrame> frames{
      {"rod", CutOut},        {"net", CutOut},          {"car", CutOut},        {"stars", CutOut},
      {"rod_item", OnGround}, {"hook", OnGround},       {"reel", OnGround},     {"lure", OnGround},
      {"bait", OnGround},     {"aroma", OnGround},      {"food", OnGround},     {"drink", OnGround},
      {"item", OnGround},     {"fish", OnGround},       {"float", Filled},      {"club", Filled},
      {"clear", Filled},      {"gauge", Filled},        {"screen", Filled},     {"mainmenu", Filled},
      {"shop", Filled},       {"sidemenu", Filled},     {"panel", Filled},      {"plate", Filled},
      {"sidepanel", Filled},  {"consolepanel", Filled}, {"sonar", Filled},      {"lcd", Filled},
      {"keepnetband", Filled}, {"base", Filled},        {"newspaper", Filled},  {"board", Filled},
      {"barroom", Filled},    {"barmenu", Filled},      {"trader", Filled},     {"transport", Filled},
      {"cars", Filled},       {"licences", Filled},     {"inspector", Filled},  {"paper", Filled},
      {"scene", Filled},      {"basemap", Filled},      {"region", Filled},     {"mapframe", Filled},
      {"travelmap", Filled},  {"poster", Filled},
  };
  return frames;
}

constexpr int kGroundBorder = 2;

// The points of the outer `kGroundBorder` rows and columns, one line at a time along each edge.
QList<QList<QPoint>> borderLines(const QSize& size) {
  QList<QList<QPoint>> lines;
  for (int d = 0; d < kGroundBorder; ++d) {
    QList<QPoint> top, bottom, left, right;
    for (int x = 0; x < size.width(); ++x) top << QPoint(x, d), bottom << QPoint(x, size.height() - 1 - d);
    for (int y = 0; y < size.height(); ++y) left << QPoint(d, y), right << QPoint(size.width() - 1 - d, y);
    lines << top << bottom << left << right;
  }
  return lines;
}

// The first painted pixel of a see-through picture's border.
std::optional<QPoint> paintOnClearBorder(const QImage& img) {
  for (const QList<QPoint>& line : borderLines(img.size()))
    for (const QPoint& at : line)
      if (qAlpha(img.pixel(at)) != 0) return at;
  return std::nullopt;
}

// The first pixel of a painted picture's border that stands out of the ground. The ground along
// an edge changes slowly (a gradient, grain, the JPEG's noise); a pixel further than 40 in a
// channel from the median of its line a sixth of the line's length either side (every few
// pixels of it) is the thing's.
std::optional<QPoint> thingOnGroundBorder(const QImage& img) {
  std::vector<int> around;
  for (const QList<QPoint>& line : borderLines(img.size())) {
    std::array<std::vector<int>, 3> channels;
    for (const QPoint& at : line) {
      const QRgb c = img.pixel(at);
      channels[0].push_back(qRed(c)), channels[1].push_back(qGreen(c)), channels[2].push_back(qBlue(c));
    }
    const qsizetype n = line.size(), reach = std::max<qsizetype>(4, n / 6), step = std::max<qsizetype>(1, reach / 8);
    for (const std::vector<int>& values : channels) {
      int ground = 0;
      for (qsizetype i = 0; i < n; ++i) {
        if (i % step == 0) {  // the ground changes too slowly to be taken again at every pixel
          around.clear();
          for (qsizetype j = std::max<qsizetype>(0, i - reach); j < std::min(n, i + reach + 1); j += step)
            around.push_back(values[static_cast<std::size_t>(j)]);
          const auto middle = around.begin() + static_cast<std::ptrdiff_t>(around.size() / 2);
          std::nth_element(around.begin(), middle, around.end());
          ground = *middle;
        }
        if (std::abs(values[static_cast<std::size_t>(i)] - ground) > 40) return line[i];
      }
    }
  }
  return std::nullopt;
}

std::string pointText(const std::optional<QPoint>& at) {
  return at ? QStringLiteral("%1,%2").arg(at->x()).arg(at->y()).toStdString() : std::string("none");
}

}  // namespace

// The checks below on small pictures: what lies in the two outer pixels of any edge is found,
// what keeps off them is not, on a clear ground and on a ground that darkens steeply.
TEST(ArtFrames, TheBorderChecksFindWhatTouchesAnEdge) {
  const auto clear = [](const QList<QRect>& paint) {
    QImage img(20, 12, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    for (const QRect& r : paint) p.fillRect(r, QColor(40, 50, 70));
    return img;
  };
  const auto water = [](const QList<QRect>& paint) {
    QImage img(60, 40, QImage::Format_ARGB32);
    QPainter p(&img);
    QLinearGradient g(QPointF(0, 0), QPointF(0, img.height()));
    g.setColorAt(0, QColor(120, 170, 170));
    g.setColorAt(1, QColor(40, 80, 90));
    p.fillRect(img.rect(), g);
    for (const QRect& r : paint) p.fillRect(r, QColor(40, 40, 30));
    return img;
  };
  const struct {
    const char* what;
    QImage picture;
    bool onGround;
    std::optional<QPoint> found;
  } cases[] = {
      {"clear: kept two pixels in", clear({QRect(2, 2, 16, 8)}), false, std::nullopt},
      {"clear: a ring in the last column but one", clear({QRect(2, 2, 16, 8), QRect(18, 5, 1, 2)}), false, QPoint(18, 5)},
      {"clear: a butt on the bottom row", clear({QRect(8, 6, 3, 6)}), false, QPoint(8, 11)},
      {"clear: a tip in the second row", clear({QRect(9, 1, 1, 6)}), false, QPoint(9, 1)},
      {"water: a fish two pixels in", water({QRect(2, 12, 56, 16)}), true, std::nullopt},
      {"water: whiskers across the left edge", water({QRect(0, 20, 10, 2)}), true, QPoint(0, 20)},
      {"water: a fin in the last row but one", water({QRect(30, 20, 4, 19)}), true, QPoint(30, 38)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<QPoint> found = c.onGround ? thingOnGroundBorder(c.picture) : paintOnClearBorder(c.picture);
    EXPECT_EQ(pointText(found), pointText(c.found));
  }
}

// Everything painted lies wholly inside its picture: a thing on a see-through or painted ground
// keeps two pixels of ground to every edge (the bent rod's guides, its butt, the net's handle, the
// catfish's whiskers, the outer stars).
TEST(ArtPictures, EveryThingPaintedLiesWhollyInsideItsFrame) {
  int cutOuts = 0, onGround = 0;
  for (const art::Entry& e : allPictures()) {
    SCOPED_TRACE(e.path.toStdString());
    const auto frame = frameOfStyle().constFind(e.style);
    ASSERT_NE(frame, frameOfStyle().constEnd()) << "style " << e.style.toStdString() << " says not how it meets its frame";
    if (*frame == PictureFrame::Filled) continue;
    const QImage img = QImage(inGame(e.path)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(img.isNull());
    if (*frame == PictureFrame::CutOut) {
      ++cutOuts;
      EXPECT_EQ(pointText(paintOnClearBorder(img)), "none") << "paint on the clear border";
    } else {
      ++onGround;
      EXPECT_EQ(pointText(thingOnGroundBorder(img)), "none") << "the thing reaches the border";
    }
  }
  EXPECT_GE(cutOuts, 15);
  EXPECT_GE(onGround, 200);
}

namespace {

// The top of a rod picture: the first row it draws, and how far right its top rows reach (the
// blank with its guides).
struct RodTop {
  int y = -1;
  int reach = -1;
};

RodTop rodTop(const QString& frame) {
  const QImage img = QImage(inGame("images/animation/" + frame + ".gif")).convertToFormat(QImage::Format_ARGB32);
  RodTop top;
  for (int y = 0; y < img.height() && (top.y < 0 || y < top.y + 20); ++y)
    for (int x = 0; x < img.width(); ++x) {
      if (qAlpha(img.pixel(x, y)) == 0) continue;
      if (top.y < 0) top.y = y;
      top.reach = std::max(top.reach, x);
    }
  return top;
}

}  // namespace

// Without sound a fish on shows only by its rod's bend, drawn at 33x258 on the fishing screen:
// the lightest fish's picture brings the rod's top down by a tenth of its height and over to
// the right of the straight rod's line, each heavier one further down, and no cast or strike
// frame comes down so far that it looks like a fish on.
TEST(ArtPictures, AHookedFishBendsTheRodPlainlyAndAHeavierOneMore) {
  const RodTop straight = rodTop("speen(normal)");
  ASSERT_GE(straight.y, 0);
  EXPECT_LE(straight.y, 8);
  const int tenth = 26;  // of the rod's 258 rows
  RodTop lighter;
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    const RodTop bent = rodTop(QStringLiteral("speen(izgib%1)").arg(k));
    ASSERT_GE(bent.y, 0);
    EXPECT_GE(bent.y - straight.y, tenth);
    EXPECT_GE(bent.reach - straight.reach, 6);
    if (k > 1) {
      EXPECT_GE(bent.y - lighter.y, 4);
    }
    lighter = bent;
  }
  const RodTop lightest = rodTop("speen(izgib1)");
  for (const char* frame : {"zabros(1)", "zabros(2)", "zabros(3)", "podsechka(1)", "podsechka(2)"}) {
    SCOPED_TRACE(frame);
    const RodTop top = rodTop(QString::fromLatin1(frame));
    ASSERT_GE(top.y, 0);
    EXPECT_LE(top.y, lightest.y - 8);
  }
}

TEST(ArtPictures, TheFloatStandsOutOnEveryWaterByDayAndAtDusk) {
  // What shows above the water at rest (the top 13 rows of the standing float, the whole lying
  // one) must hold a patch of colour far from the water under it, not a sliver.
  struct Float { const char* path; int rows; };
  QList<QRgb> shown[2];
  int k = 0;
  for (const Float f : {Float{"images/popl(w).gif", 13}, Float{"images/popl(h).gif", 7}}) {
    const QImage img = QImage(inGame(f.path)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(img.isNull()) << f.path;
    for (int y = 0; y < std::min(f.rows, img.height()); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (qAlpha(img.pixel(x, y)) == 255) shown[k] << img.pixel(x, y);
    ++k;
  }
  auto apart = [](QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db > 150 * 150;
  };
  const QStringList bases = QDir(kGamedata + "/Data/Maps").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString& base : bases) {
    const QStringList locs = QDir(kGamedata + "/Data/Maps/" + base).entryList({"Loc*"}, QDir::Dirs);
    for (const QString& loc : locs) {
      const QImage day = QImage(inGame("Data/Maps/" + base + "/" + loc + "/Scene.jpg")).convertToFormat(QImage::Format_RGB32);
      ASSERT_FALSE(day.isNull()) << (base + "/" + loc).toStdString();
      // The water the location's settings give: near and far edge, left and right edge.
      QMap<QString, int> edge;
      for (const QString& line : art::readUtf8Lines(kGamedata + "/Data/Maps/" + base + "/" + loc + "/Loc.cfg")) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0) edge[line.left(colon)] = line.mid(colon + 1).toInt();
      }
      const int nearY = edge.value("Ближний край"), farY = edge.value("Дальний край");
      const int leftX = edge.value("Левый край"), rightX = edge.value("Правый край");
      ASSERT_LT(farY, nearY);
      ASSERT_LT(leftX, rightX);
      // The day and the two dusk pictures.
      for (const int offset : {0, -25, -50}) {
        const QImage scene = offset == 0 ? day : LoadResurse::ShiftBrightness(day, offset);
        for (int y = farY; y < std::min(nearY, scene.height()); y += 23)
          for (int x = leftX; x < std::min(rightX, scene.width()); x += 37) {
            const QRgb water = scene.pixel(x, y);
            // Jetties, reeds and banks drawn into the water's rectangle are not water.
            if (qRed(water) >= qGreen(water) || qRed(water) >= qBlue(water)) continue;
            for (const QList<QRgb>& pixels : shown) {
              const auto seen = std::count_if(pixels.begin(), pixels.end(), [&](QRgb p) { return apart(p, water); });
              ASSERT_GE(seen, 50) << (base + "/" + loc).toStdString() << " offset " << offset << " at " << x << ","
                                  << y;
            }
          }
      }
    }
  }
}

TEST(ArtPictures, EveryLocationHasItsSceneAndEveryBaseItsMap) {
  const QStringList bases = QDir(kGamedata + "/Data/Maps").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  ASSERT_FALSE(bases.isEmpty());
  for (const QString& base : bases) {
    SCOPED_TRACE(base.toStdString());
    const QStringList cfg = art::mapSettings(art::readUtf8Lines(kGamedata + "/Data/Maps/" + base + "/map.cfg"));
    ASSERT_GE(cfg.size(), 10);
    EXPECT_EQ(QImageReader(inGame("Data/Maps/" + base + "/index.jpg")).size(), QSize(cfg[8].toInt(), cfg[9].toInt()));
    for (const QString& loc : QDir(kGamedata + "/Data/Maps/" + base).entryList({"Loc*"}, QDir::Dirs))
      EXPECT_EQ(QImageReader(inGame("Data/Maps/" + base + "/" + loc + "/Scene.jpg")).size(), QSize(641, 545)) << loc.toStdString();
  }
}

// A hot spot, inset or notice whose place lies off its picture points at a typing slip.
TEST(ArtPictures, HotSpotsAndInsetsLieOnTheirPicture) {
  for (const art::Entry& e : inventory().fixed) {
    if (e.kind != "pic") continue;
    for (const char* key : {"spot", "box", "note", "zone"}) {
      for (const QString& value : e.all(key)) {
        SCOPED_TRACE((e.path + " " + QString::fromLatin1(key) + "=" + value).toStdString());
        const QStringList f = value.split(',');
        ASSERT_GE(f.size(), 4);
        const QRectF r(f[0].toDouble(), f[1].toDouble(), f[2].toDouble(), f[3].toDouble());
        EXPECT_GT(r.width(), 0);
        EXPECT_GT(r.height(), 0);
        const QRectF picture(QPointF(0, 0), QSizeF(e.size));
        // What the picture draws itself (an inset, a building, a plate to click, a notice) is
        // drawn whole, not cut by the edge: a plate past it reads as a clipped word.
        EXPECT_TRUE(picture.contains(r));
      }
    }
  }
}

TEST(ArtSounds, EverySoundIsPcmMono22050) {
  int count = 0;
  for (const art::Entry& e : inventory().fixed) {
    if (e.kind != "wav") continue;
    ++count;
    SCOPED_TRACE(e.path.toStdString());
    QFile f(inGame(e.path));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    ASSERT_GE(b.size(), 44);
    EXPECT_EQ(b.left(4), "RIFF");
    EXPECT_EQ(b.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(le32(b, 4), static_cast<uint32_t>(b.size() - 8));
    EXPECT_EQ(le16(b, 20), 1);      // PCM
    EXPECT_EQ(le16(b, 22), 1);      // mono
    EXPECT_EQ(le32(b, 24), 22050u); // rate
    EXPECT_EQ(le16(b, 34), 16);     // bits
    EXPECT_EQ(b.mid(36, 4), "data");
    const uint32_t data = le32(b, 40);
    EXPECT_EQ(data, static_cast<uint32_t>(b.size() - 44));
    EXPECT_NEAR(data / 2.0 / 22050.0, e.seconds, 0.01);
    bool audible = false;
    for (int i = 44; i + 1 < b.size() && !audible; i += 2) audible = std::abs(static_cast<int16_t>(le16(b, i))) > 1000;
    EXPECT_TRUE(audible);
  }
  EXPECT_GE(count, 28);
}

// The rules read the sources the way the game's readers do: a new catalogue line gets its
// picture, end markers and type filters hold, and no name from a source leaves its folder.
TEST(ArtRules, FollowTheSources) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString g = dir.path();
  writeFile(g + "/art/inventory.txt",
            "rule | Data/Dev/nsd.cfg | field=1;end=!end;when=5~blesna|vobler|vibro | images/dev/bl_{name}.jpg | 150x150 | lure |\n"
            "rule | Data/Dev/nsd.cfg | field=1;end=!end;unless=5~blesna|vobler|vibro | images/dev/pr_{name}.jpg | 150x150 | bait |\n"
            "rule | data/fish/*.fsh* | key=system name | images/fish/{name}.jpg | 225x121 | fish |\n"
            "rule | data/regions/*.rgn* | line=1 | {dir}/{name}.jpg | 641x481 | region |\n"
            "rule | Data/Maps/*/map.cfg | dir | {dir}/index.jpg | cfg | basemap |\n"
            "rule | Data/Maps/*/Loc*/Loc.cfg | dir | {dir}/Scene.jpg | 641x545 | scene |\n");
  writeFile(g + "/Data/Dev/nsd.cfg",
            "Червь:cherv:10:5:80:profit:S\nБлесна:spoon1:1:40:90:blesna:m\n../evil:..:1:1:1:profit:S\n"
            "Воблер:wob:1:90:90:vobler:b\n!end\nПосле:after:1:1:1:profit:S\n");
  writeFile(g + "/Data/Fish/okun.fsh", "name: Окунь\nsystem name:  okun  \n");
  writeFile(g + "/data/regions/r.rgn", "piter\nЛенинградская\nx\nbase:1:2:N:3:D:4\nloc>\n");
  writeFile(g + "/Data/Maps/pine/map.cfg", "!<set\na:1\nb:1\nc:1\nd:Pine\ne:pine\nf:1\ng:1\nh:1\nw:700\nh:520\nbr:1\nq:1\nm:1\n!set>\n!end\n");
  writeFile(g + "/Data/Maps/pine/Loc1/Loc.cfg", "!end\npine:loc1\n");
  writeFile(g + "/Data/Maps/pine/inftex.inf", "false\n");

  const art::Inventory inv = art::readInventory(g + "/art/inventory.txt");
  QStringList paths;
  QList<QSize> sizes;
  for (const art::Entry& e : art::expandRules(inv, g)) {
    paths << e.path;
    sizes << e.size;
  }
  EXPECT_EQ(paths, (QStringList{"images/dev/bl_spoon1.jpg", "images/dev/bl_wob.jpg", "images/dev/pr_cherv.jpg",
                                "images/fish/okun.jpg", "data/regions/piter.jpg", "Data/Maps/pine/index.jpg",
                                "Data/Maps/pine/Loc1/Scene.jpg"}));
  ASSERT_EQ(sizes.size(), 7);
  EXPECT_EQ(sizes[5], QSize(700, 520));

  // one more catalogue line, one more picture
  writeFile(g + "/Data/Dev/nsd.cfg", "Червь:cherv:10:5:80:profit:S\nОпарыш:opar:20:5:80:profit:S\n!end\n");
  int baits = 0;
  for (const art::Entry& e : art::expandRules(inv, g)) baits += e.path.startsWith("images/dev/pr_");
  EXPECT_EQ(baits, 2);
}

TEST(ArtRules, InventoryLinesAreCheckedWhenRead) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const struct {
    const char* line;
    bool ok;
  } cases[] = {
      {"pic | a.jpg | 10x20 | screen | theme=wood", true},
      {"pic | a.jpg | 10x20 | screen |", true},
      {"pic | a.jpg | 10 | screen |", false},
      {"pic | a.jpg | 0x20 | screen |", false},
      {"wav | a.wav | 0.5 | ping |", true},
      {"wav | a.wav | zero | ping |", false},
      {"rule | x | field=0 | y | 1x1", false},
      {"img | a.jpg | 1x1 | s |", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    writeFile(dir.path() + "/inv.txt", QByteArray("# header\n\n") + c.line + "\n");
    if (c.ok) EXPECT_NO_THROW(art::readInventory(dir.path() + "/inv.txt"));
    else EXPECT_THROW(art::readInventory(dir.path() + "/inv.txt"), std::runtime_error);
  }
  const art::Inventory inv = [&] {
    writeFile(dir.path() + "/inv.txt", "pic | a b.jpg | 3x4 | screen | spot=1,2,3,4,exit,Выход, назад;theme=dark\n");
    return art::readInventory(dir.path() + "/inv.txt");
  }();
  ASSERT_EQ(inv.fixed.size(), 1);
  EXPECT_EQ(inv.fixed[0].path, "a b.jpg");
  EXPECT_EQ(inv.fixed[0].param("theme"), "dark");
  EXPECT_EQ(inv.fixed[0].all("spot"), QStringList{"1,2,3,4,exit,Выход, назад"});
}

namespace {

QRect fourNumbers(const QString& value) {
  const QStringList f = value.split(',');
  if (f.size() < 4) return {};
  return QRect(f[0].toInt(), f[1].toInt(), f[2].toInt(), f[3].toInt());
}

}  // namespace

// The insets of a screen picture (where the screen lays its lists and texts) do not run into
// each other, and the words printed into a picture stay off every inset: a control laid on one
// inset never covers another's ground or a printed word.
TEST(ArtPictures, InsetsAndPrintedWordsKeepApart) {
  for (const art::Entry& e : inventory().fixed) {
    SCOPED_TRACE(e.path.toStdString());
    QList<QRect> boxes;
    for (const QString& b : e.all("box")) boxes << fourNumbers(b);
    for (qsizetype i = 0; i < boxes.size(); ++i)
      for (qsizetype j = i + 1; j < boxes.size(); ++j) {
        const QRect both = boxes[i].intersected(boxes[j]);
        const bool nested = both == boxes[i] || both == boxes[j];
        EXPECT_TRUE(both.isEmpty() || nested) << "insets " << i << " and " << j << " overlap";
      }
    for (const QString& p : e.all("print")) {
      const QStringList f = p.split(',');
      ASSERT_GE(f.size(), 4);
      const int size = f[2].toInt();
      const QString word = f.mid(3).join(',');
      // A bold sans letter is a little over half the size wide; the line sits above y.
      const QRect ink(f[0].toInt(), f[1].toInt() - size, int(word.size() * size * 0.62) + 1, size + 3);
      for (const QRect& b : boxes) EXPECT_FALSE(ink.intersects(b)) << "«" << word.toStdString() << "» lies on an inset";
    }
  }
}
