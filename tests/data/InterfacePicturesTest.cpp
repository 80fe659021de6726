#include <gtest/gtest.h>

#include <QFile>

#include "MapsFixture.h"
#include "data/ImageStore.h"
#include "data/InterfacePictures.h"
#include "platform/Errors.h"

using namespace maps_test;
using sw::test::TempProgramFolder;

namespace {

// Writes every picture of the list, each in its own size so the store can be told apart.
void writeAll(const TempProgramFolder& f, const std::vector<std::pair<QString, QString>>& list) {
    int i = 1;
    for (const auto& [key, file] : list) {
        QString rel = file;
        rel.replace(u'\\', u'/');
        writePicture(f, rel.mid(1), i, 2);
        ++i;
    }
}

}  // namespace

TEST(InterfacePictures, EveryPictureLandsInTheStoreUnderItsTarget) {
    // 41 screen backgrounds and 22 pictures of panels, images and portraits; 13 animation frames.
    EXPECT_EQ(LoadResurse::InterfacePictureList().size(), 63u);
    EXPECT_EQ(LoadResurse::SpinAnimationList().size(), 13u);
    TempProgramFolder f;
    sw::images().clear();
    writeAll(f, LoadResurse::InterfacePictureList());
    writeAll(f, LoadResurse::SpinAnimationList());
    LoadResurse::LoadInterfacePictures();
    LoadResurse::LoadSpinAnimation();

    // One picture file may serve two screens.
    const QImage& dial = sw::images().get(QStringLiteral("DialBox"));
    ASSERT_FALSE(dial.isNull());
    EXPECT_EQ(dial.size(), sw::images().get(QStringLiteral("frmSellAllFish")).size());
    // ... and is decoded once for both: they share their pixels.
    EXPECT_EQ(dial.constBits(), sw::images().get(QStringLiteral("frmSellAllFish")).constBits());
    for (const char* key : {"MapLarge", "Ulov.Picture1", "BarMenu", "Scene.Podsach_Pic", "Rastr.SpIzgib(3)",
                            "Rastr.SpNormal", "Rastr.PoplH", "Rastr.PoplW", "Rastr.SpPods(2)", "OnlineTurnir"})
        EXPECT_FALSE(sw::images().get(QString::fromLatin1(key)).isNull()) << key;
    EXPECT_TRUE(sw::images().get(QStringLiteral("Nothing")).isNull());
    sw::images().clear();
}

TEST(InterfacePictures, AMissingPictureIsAnErrorNamingTheFile) {
    TempProgramFolder f;
    sw::images().clear();
    writeAll(f, LoadResurse::InterfacePictureList());
    writeAll(f, LoadResurse::SpinAnimationList());
    ASSERT_TRUE(QFile::remove(f.abs(QStringLiteral("images/interface/ulov door.jpg"))));
    ASSERT_TRUE(QFile::remove(f.abs(QStringLiteral("images/animation/zabros(2).gif"))));
    // A file that is no picture at all.
    f.writeBytes(QStringLiteral("images/interface/bar.jpg"), QByteArrayLiteral("not a picture"));

    try {
        LoadResurse::LoadInterfacePictures();
        ADD_FAILURE();
    } catch (const sw::DataError& e) {
        EXPECT_EQ(e.file(), QStringLiteral("\\images\\interface\\ulov door.jpg"));
    }
    // The pictures before it stay loaded.
    EXPECT_FALSE(sw::images().get(QStringLiteral("Ulov.Picture1")).isNull());
    try {
        LoadResurse::LoadSpinAnimation();
        ADD_FAILURE();
    } catch (const sw::DataError& e) {
        EXPECT_EQ(e.file(), QStringLiteral("\\images\\animation\\zabros(2).gif"));
    }

    ASSERT_TRUE(QFile::copy(f.abs(QStringLiteral("images/interface/sky.jpg")),
                            f.abs(QStringLiteral("images/interface/ulov door.jpg"))));
    try {
        LoadResurse::LoadInterfacePictures();
        ADD_FAILURE();
    } catch (const sw::DataError& e) {
        EXPECT_EQ(e.file(), QStringLiteral("\\images\\interface\\bar.jpg"));
    }
    sw::images().clear();
}
