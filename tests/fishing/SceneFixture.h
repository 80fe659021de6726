/*
 * Writes a real program folder for the fishing-screen tests and loads the base "pine" from it as
 * the current map. SetUp resets the game state and sets the keys, hour, money-independent player
 * values and one species. It then writes the files, loads the map from them and fills the image
 * store; the files must exist before LoadMap runs. TearDown puts back a seeded random source,
 * empties the image store and resets the state again. The static helpers let free functions in the
 * tests add rods and put them into slots.
 */
#pragma once
// A small fishing world for the fishing-screen tests: a program folder with the base "pine"
// (two locations of 10 x 10 sections of water 120 cm deep, one species), numbered texts
// "T<n>", a recording screen port, a scripted random source, plain coloured pictures in the
// image store, and helpers that put rods into slots as the inventory does.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <memory>
#include <vector>

#include "data/ImageStore.h"
#include "data/InterfacePictures.h"
#include "data/Security.h"
#include "fishing/ClassSpin.h"
#include "platform/Random.h"
#include "records/ClassMap.h"
#include "records/ClassProfit.h"
#include "records/SceneModel.h"
#include "state/GameState.h"
#include "support/Builders.h"
#include "support/TestSupport.h"
#include "tackle/OwnedTackle.h"

namespace scene_test {

// Colours the screen tests look for in a rendered frame.
inline const QRgb kWater = qRgb(30, 90, 160);
inline const QRgb kRod = qRgb(250, 20, 20);
inline const QRgb kFloat = qRgb(250, 250, 0);
// The tension bars' pictures: calm blue with a red last quarter.
inline const QRgb kBarCalm = qRgb(20, 40, 230);
inline const QRgb kBarRed = qRgb(230, 20, 20);

// Makes the parent folders first, then writes one solid colour. A name ending in .gif gets PNG
// data, and any other name gets JPEG data at quality 100.
inline void writePicture(const sw::test::TempProgramFolder& f, const QString& rel, int w, int h, QRgb c) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    const QString p = f.abs(rel);
    QDir().mkpath(QFileInfo(p).absolutePath());
    img.save(p, p.endsWith(QStringLiteral(".gif")) ? "PNG" : "JPG", 100);
}

// Joins the lines with CRLF, ends the text with one more CRLF, and hands it to
// Security::WriteDigitFile for the absolute path after making the parent folders.
inline void writeDigit(const sw::test::TempProgramFolder& f, const QString& rel, const QStringList& lines) {
    QDir().mkpath(QFileInfo(f.abs(rel)).absolutePath());
    Security::WriteDigitFile(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), f.abs(rel));
}

class SceneTest : public ::testing::Test {
public:
    void SetUp() override {
        sw::resetGameState();
        auto& tackleState = sw::tackleState();
        auto& keys = sw::keyState();
        auto& player = sw::playerState();
        auto& config = sw::configState();
        auto& fish = sw::fishState();
        auto& mapState = sw::mapState();
        sw::test::useNumberedTexts(460);
        tackleState.Spins[0].SpName = QStringLiteral("zero");
        // The tests press these codes: 71 retrieves, 72 pulls up, 70 reaches with the landing net,
        // 13 is Enter and the strike, 101 the echo sounder and 111 the groundbait.
        keys.KeyPodsechka = 13;
        keys.KeyProvodka = 71;
        keys.KeyPodtyazhka = 72;
        keys.KeyPodsak = 70;
        keys.KeyPrikormka = 111;
        keys.KeyEchoSounder = 101;
        player.GameHour = 12;
        player.WeekDayName = QStringLiteral("Среда");
        player.Satiety = 70;
        player.Alcohol = 0;
        config.AmbientSoundInterval = 15000;
        // There are two entries but a count of one. Only index 1 is filled as the test species,
        // index 0 keeps its defaults, and SpeciesTables gets the same size.
        fish.FishSpecies = std::vector<ClassFish>(2);
        fish.FishSpecies[1].SysName = QStringLiteral("testfish");  // not in the shipped check table
        fish.FishSpecies[1].FishName = QStringLiteral("Окунь");
        fish.FishSpecies[1].FishMaxVes = 2000;
        fish.FishSpecies[1].FishMinVes = 10;
        fish.SpeciesTables = std::vector<SpeciesPrefs>(2);
        fish.FishSpeciesCount = 1;
        writeWorld();
        // Must follow writeWorld, which makes the files this load reads.
        mapState.CurrentMap.LoadMap(QStringLiteral("pine"));
        fillImages();
        script({});
    }
    void TearDown() override {
        // Undoes what SetUp replaced (random source, pictures, game state), so no later test
        // inherits this one's draws or images.
        sw::setRandomSource(std::make_unique<sw::SeededRandom>());
        sw::images().clear();
        sw::resetGameState();
    }

    // Writes map.cfg with a set block and a two-entry location list, plus a 700 x 520 index
    // picture matching the set block's 700 and 520, and an inftex.inf holding "true". For each
    // location it writes a Loc.cfg whose ten rows of ten 120 values match its 10 x 10 grid, and a
    // water-coloured 641 x 545 scene picture.
    void writeWorld() {
        QStringList map{QStringLiteral("!<set"),          QStringLiteral("Описание:Пруд"),
                        QStringLiteral("Протяжённость:200 м"), QStringLiteral("Перепад глубин:1-3 м"),
                        QStringLiteral("Название:Сосновый бор"), QStringLiteral("Системное имя:pine"),
                        QStringLiteral("Рейтинг:4"),        QStringLiteral("Поездка:300"),
                        QStringLiteral("Услуги:50"),        QStringLiteral("Ширина:700"),
                        QStringLiteral("Высота:520"),       QStringLiteral("Поклёвка:40"),
                        QStringLiteral("Качество:100"),     QStringLiteral("Цены:110"),
                        QStringLiteral("!set>"),            QStringLiteral("!<loc"),
                        QStringLiteral("1:100:120"),        QStringLiteral("2:300:220"),
                        QStringLiteral("!loc>"),            QStringLiteral("!end")};
        writeDigit(folder, QStringLiteral("Data/Maps/pine/map.cfg"), map);
        writePicture(folder, QStringLiteral("Data/Maps/pine/index.jpg"), 700, 520, qRgb(60, 120, 60));
        folder.write(QStringLiteral("Data/Maps/pine/inftex.inf"), {QStringLiteral("true")});
        for (int n = 1; n <= 2; ++n) {
            QStringList l{QStringLiteral("!<fish"), QStringLiteral("окунь:100:100"), QStringLiteral("!fish>"),
                          QStringLiteral("!<set"), QStringLiteral("Строк:10"), QStringLiteral("Столбцов:10"),
                          QStringLiteral("Ближний край:430"), QStringLiteral("Дальний край:180"),
                          QStringLiteral("Левый край:40"), QStringLiteral("Правый край:540"),
                          QStringLiteral("Течение:0")};
            for (int r = 0; r < 10; ++r)
                l << QStringLiteral("120:120:120:120:120:120:120:120:120:120");
            // The text pine:loc1 or pine:loc2 follows the !end line of each location file.
            l << QStringLiteral("!set>") << QStringLiteral("!<snags") << QStringLiteral("!snags>")
              << QStringLiteral("!end") << QStringLiteral("pine:loc%1").arg(n);
            writeDigit(folder, QStringLiteral("Data/Maps/pine/Loc%1/Loc.cfg").arg(n), l);
            writePicture(folder, QStringLiteral("Data/Maps/pine/Loc%1/scene.jpg").arg(n), 641, 545, kWater);
        }
    }

    // Every picture the screens draw, in plain colours: rods red, floats yellow.
    static void fillImages() {
        // Goes through both picture lists and stores one solid picture per key, ignoring the file
        // names. The sizes give the screen tests known shapes, such as the upright float at 7 x 22
        // and the lying one at 22 x 7.
        for (const auto& list : {LoadResurse::InterfacePictureList(), LoadResurse::SpinAnimationList()}) {
            for (const auto& [key, file] : list) {
                Q_UNUSED(file);
                QImage img;
                if (key.startsWith(QStringLiteral("Rastr.Sp"))) {
                    img = QImage(33, 258, QImage::Format_ARGB32);
                    img.fill(kRod);
                } else if (key == QStringLiteral("Rastr.PoplW")) {
                    img = QImage(7, 22, QImage::Format_ARGB32);
                    img.fill(kFloat);
                } else if (key == QStringLiteral("Rastr.PoplH")) {
                    img = QImage(22, 7, QImage::Format_ARGB32);
                    img.fill(kFloat);
                } else if (key == QStringLiteral("Scene.Image3") || key == QStringLiteral("Scene.Image2")) {
                    img = QImage(120, 8, QImage::Format_RGB32);
                    img.fill(kBarCalm);
                    // Columns 90 to 119 of the 120 px bar are red, its last quarter.
                    for (int x = 90; x < 120; ++x)
                        for (int y = 0; y < 8; ++y) img.setPixel(x, y, kBarRed);
                } else if (key == QStringLiteral("Scene.Image1")) {
                    img = QImage(640, 107, QImage::Format_RGB32);
                    img.fill(qRgb(120, 80, 40));
                } else {
                    img = QImage(8, 8, QImage::Format_RGB32);
                    img.fill(Qt::gray);
                }
                sw::images().set(key, img);
            }
        }
    }

    // The next draws of the game's generator (reseeds are ignored).
    static void script(std::vector<double> draws) {
        sw::setRandomSource(std::make_unique<sw::ScriptedRandom>(std::move(draws)));
    }

    // A float rod with its line, hooks, reel and a stack of 10 units of `type`.
    static int addRod(const QString& type = QStringLiteral("profit")) {
        // Only retrieveSpeed 2 and rigged true are set here; every other RodTackle field keeps the
        // builder's default.
        sw::test::RodTackle tackle;
        tackle.type = type;
        tackle.retrieveSpeed = 2;
        tackle.rigged = true;
        return sw::test::addRod(tackle);
    }

    // Puts rod `idx` into slot `slot` with exactly the effects of the inventory's command.
    static void putInSlot(int idx, int slot) {
        auto& scene = sw::sceneModel();
        auto& tackleState = sw::tackleState();
        auto& pic = scene.SpeenPic[static_cast<std::size_t>(slot)];
        pic.Tag = idx;
        pic.Visible = true;
        pic.Left = sw::SceneModel::SlotDesignLeft[static_cast<std::size_t>(slot)];
        pic.Top = sw::SceneModel::RodNormalTop;
        scene.Popl[static_cast<std::size_t>(slot)].Visible = true;
        scene.UkazatelVisible = true;
        rod(idx).SpInWater = true;
        ++tackleState.SpinsInWater;
        // The rebind runs after SpInWater and the count are set, and SpeenBroken is cleared only
        // after it, so the rod leaves here unbroken whatever the rebind did.
        GameFunc::RebindSceneRods();
        rod(idx).SpeenBroken = false;
    }

    static ClassSpin& rod(int i) { return sw::tackleState().Spins[static_cast<std::size_t>(i)]; }

    // Counts how often the recording screen played the named sound.
    int played(const QString& name) { return sw::test::played(*ui_, name); }

    // Fixture members are built before SetUp runs, so writeWorld can already write into this
    // folder.
    sw::test::TempProgramFolder folder;
    sw::test::ScopedRecordingUi ui_;
};

}  // namespace scene_test
