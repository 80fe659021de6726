#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "MapsFixture.h"
#include "data/DarkScenes.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

using namespace maps_test;
using sw::test::TempProgramFolder;

namespace {

const QStringList kCopies{QStringLiteral("Scene2.jpg"), QStringLiteral("Scene3.jpg"), QStringLiteral("Scene4.jpg"),
                          QStringLiteral("Scene5.jpg")};

void writeLocations(const TempProgramFolder& f, const QString& base, int count, const QString& marker) {
    f.write(QStringLiteral("Data/Maps/%1/inftex.inf").arg(base), {marker});
    for (int i = 1; i <= count; ++i)
        writePicture(f, QStringLiteral("Data/Maps/%1/Loc%2/Scene.jpg").arg(base).arg(i), 16, 12, qRgb(200, 180, 160));
}

QString marker(const QString& base) {
    return sw::splitLines(sw::readTextFile(QStringLiteral("\\Data\\Maps\\%1\\inftex.inf").arg(base))).value(0);
}

bool allCopies(const TempProgramFolder& f, const QString& loc) {
    for (const QString& c : kCopies)
        if (!QFileInfo(f.abs(loc + u'/' + c)).isFile()) return false;
    return true;
}

struct Recorder {
    QStringList captions;
    int done = 0;
    LoadResurse::MapsProgress progress() {
        return {[this](const QString& c) { captions << c; }, [this] { ++done; }};
    }
};

// In a process whose writes stop at a size limit: prepares the bases of the program folder
// args[0]. Exit 0 when the work ended.
int darkenUnderALimit(const QStringList& args) {
    sw::setProgramFolder(args.value(0));
    LoadResurse::PrepareMaps();
    return LoadResurse::WaitForDarkScenes(30000) ? 0 : 1;
}
SW_CHILD_TASK(QStringLiteral("darken-under-a-limit"), darkenUnderALimit);

}  // namespace

TEST(DarkScenes, ShiftBrightnessClampsEveryChannel) {
    QImage img(2, 1, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(10, 200, 255));
    img.setPixel(1, 0, qRgb(140, 141, 0));
    const QImage out = LoadResurse::ShiftBrightness(img, -140);
    EXPECT_EQ(out.pixel(0, 0), qRgb(0, 60, 115));
    EXPECT_EQ(out.pixel(1, 0), qRgb(0, 1, 0));
    EXPECT_EQ(LoadResurse::ShiftBrightness(img, -25).pixel(0, 0), qRgb(0, 175, 230));
}

TEST(DarkScenes, NewBasesArePreparedOnceAndMarkedAfterTheCopiesExist) {
    TempProgramFolder f;
    writeLocations(f, QStringLiteral("alpha"), 3, QStringLiteral("false"));
    writeLocations(f, QStringLiteral("beta"), 1, QStringLiteral("false"));
    writeLocations(f, QStringLiteral("gamma"), 1, QStringLiteral("False"));  // counts as prepared
    Recorder rec;
    LoadResurse::PrepareMaps(rec.progress());
    ASSERT_TRUE(LoadResurse::WaitForDarkScenes(30000));

    // Gamma's copies are missing although it counts as prepared: they are made too.
    EXPECT_EQ(rec.captions, (QStringList{QStringLiteral("Создание локаций"), QStringLiteral("Создание локаций."),
                                         QStringLiteral("Создание локаций.."), QStringLiteral("Создание локаций...")}));
    EXPECT_EQ(rec.done, 1);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(allCopies(f, QStringLiteral("Data/Maps/alpha/Loc%1").arg(i))) << i;
    EXPECT_TRUE(allCopies(f, QStringLiteral("Data/Maps/beta/Loc1")));
    EXPECT_TRUE(allCopies(f, QStringLiteral("Data/Maps/gamma/Loc1")));
    EXPECT_EQ(marker(QStringLiteral("alpha")), QStringLiteral("true"));
    EXPECT_EQ(marker(QStringLiteral("beta")), QStringLiteral("true"));
    EXPECT_EQ(marker(QStringLiteral("gamma")), QStringLiteral("False"));  // left alone

    // Each copy is darker by its offset (JPEG keeps the colours within a few steps).
    const int offsets[] = {25, 50, 100, 140};
    for (int k = 0; k < 4; ++k) {
        const QImage img(f.abs(QStringLiteral("Data/Maps/alpha/Loc2/") + kCopies[k]));
        ASSERT_FALSE(img.isNull());
        EXPECT_NEAR(qRed(img.pixel(5, 5)), std::max(0, 200 - offsets[k]), 4) << k;
        EXPECT_NEAR(qBlue(img.pixel(5, 5)), std::max(0, 160 - offsets[k]), 4) << k;
    }

    // The second start finds nothing to do.
    Recorder again;
    LoadResurse::PrepareMaps(again.progress());
    EXPECT_EQ(again.captions, QStringList{QStringLiteral("Создание локаций")});
    EXPECT_EQ(again.done, 1);
}

TEST(DarkScenes, MissingCopiesAreMadeAgainAtTheNextStart) {
    TempProgramFolder f;
    writeLocations(f, QStringLiteral("base"), 2, QStringLiteral("false"));
    LoadResurse::PrepareMaps();
    ASSERT_TRUE(LoadResurse::WaitForDarkScenes(30000));
    const QString kept = f.abs(QStringLiteral("Data/Maps/base/Loc1/Scene2.jpg"));
    const QDateTime keptTime = QFileInfo(kept).lastModified();
    ASSERT_TRUE(QFile::remove(f.abs(QStringLiteral("Data/Maps/base/Loc2/Scene4.jpg"))));

    Recorder rec;
    LoadResurse::PrepareMaps(rec.progress());
    ASSERT_TRUE(LoadResurse::WaitForDarkScenes(30000));
    EXPECT_EQ(rec.captions.size(), 2);
    EXPECT_TRUE(allCopies(f, QStringLiteral("Data/Maps/base/Loc2")));
    EXPECT_EQ(QFileInfo(kept).lastModified(), keptTime);  // copies that exist are kept
    EXPECT_EQ(marker(QStringLiteral("base")), QStringLiteral("true"));
}

TEST(DarkScenes, MarkerStaysFalseWhileACopyCannotBeMade) {
    TempProgramFolder f;
    writeLocations(f, QStringLiteral("base"), 2, QStringLiteral("false"));
    // A folder where one copy should go: that copy can never be written.
    f.mkdir(QStringLiteral("Data/Maps/base/Loc2/Scene3.jpg/x"));
    // A location without its daylight picture cannot be darkened either.
    writeLocations(f, QStringLiteral("nopic"), 0, QStringLiteral("false"));
    f.mkdir(QStringLiteral("Data/Maps/nopic/Loc1"));
    LoadResurse::PrepareMaps();
    ASSERT_TRUE(LoadResurse::WaitForDarkScenes(30000));
    EXPECT_TRUE(allCopies(f, QStringLiteral("Data/Maps/base/Loc1")));
    EXPECT_EQ(marker(QStringLiteral("base")), QStringLiteral("false"));
    EXPECT_EQ(marker(QStringLiteral("nopic")), QStringLiteral("false"));
}

TEST(DarkScenes, MarkerFileMustExistAndHoldALine) {
    {
        TempProgramFolder f;
        f.mkdir(QStringLiteral("Data/Maps/nomarker/Loc1"));
        try {
            LoadResurse::PrepareMaps();
            ADD_FAILURE();
        } catch (const sw::DataError& e) {
            EXPECT_TRUE(e.file().endsWith(QStringLiteral("nomarker\\inftex.inf"))) << e.what();
        }
    }
    {
        TempProgramFolder f;
        f.writeBytes(QStringLiteral("Data/Maps/empty/inftex.inf"), QByteArray());
        EXPECT_THROW(LoadResurse::PrepareMaps(), sw::DataError);
    }
    {
        TempProgramFolder f;  // no \Data\Maps\ at all
        EXPECT_THROW(LoadResurse::PrepareMaps(), sw::DataError);
    }
}

// The end of the program stops the workers; whatever they had not finished is finished at
// the next start, and the marker says "true" only then.
TEST(DarkScenes, StoppingLeavesNoWorkerAndTheNextStartFinishes) {
    TempProgramFolder f;
    for (int b = 1; b <= 4; ++b) writeLocations(f, QStringLiteral("base%1").arg(b), 3, QStringLiteral("false"));
    LoadResurse::PrepareMaps();
    LoadResurse::StopDarkScenes();
    EXPECT_TRUE(LoadResurse::WaitForDarkScenes(0));
    for (int b = 1; b <= 4; ++b) {
        const QString base = QStringLiteral("base%1").arg(b);
        bool whole = true;
        for (int i = 1; i <= 3; ++i) whole = whole && allCopies(f, QStringLiteral("Data/Maps/%1/Loc%2").arg(base).arg(i));
        if (!whole) {
            EXPECT_EQ(marker(base), QStringLiteral("false")) << base.toStdString();
        }
    }

    LoadResurse::PrepareMaps();
    ASSERT_TRUE(LoadResurse::WaitForDarkScenes(30000));
    for (int b = 1; b <= 4; ++b) {
        const QString base = QStringLiteral("base%1").arg(b);
        for (int i = 1; i <= 3; ++i) EXPECT_TRUE(allCopies(f, QStringLiteral("Data/Maps/%1/Loc%2").arg(base).arg(i)));
        EXPECT_EQ(marker(base), QStringLiteral("true")) << base.toStdString();
    }
}

TEST(DarkScenes, AFullDiskLeavesNoBrokenPictureAndNoMarker) {
    TempProgramFolder f;
    writeLocations(f, QStringLiteral("alpha"), 2, QStringLiteral("false"));
    const QString loc = QStringLiteral("Data/Maps/alpha/Loc1");
    const qint64 pictureSize = QFileInfo(f.abs(loc + QStringLiteral("/Scene.jpg"))).size();
    // No picture fits, or half of one does.
    for (const qint64 limit : {qint64{0}, pictureSize / 2}) {
        SCOPED_TRACE(limit);
        EXPECT_EQ(sw::test::runChildTask(QStringLiteral("darken-under-a-limit"), {f.path()}, limit), 0);
        EXPECT_EQ(QDir(f.abs(loc)).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Scene.jpg")});
        EXPECT_EQ(marker(QStringLiteral("alpha")), QStringLiteral("false"));
    }
    // With room again, the next start makes them.
    LoadResurse::PrepareMaps();
    ASSERT_TRUE(LoadResurse::WaitForDarkScenes(30000));
    EXPECT_TRUE(allCopies(f, loc));
    EXPECT_EQ(marker(QStringLiteral("alpha")), QStringLiteral("true"));
}

// The looking done ahead, while the splash waits: the preparation then shows the same
// captions, starts the same bases and stops with the same fault at the same point, even when
// the folder changed since.
TEST(DarkScenes, APlanMadeAheadPreparesLikeTheLookingAtTheTimer) {
    TempProgramFolder f;
    writeLocations(f, QStringLiteral("a"), 1, QStringLiteral("false"));
    writeLocations(f, QStringLiteral("b"), 1, QStringLiteral("true"));
    f.mkdir(QStringLiteral("Data/Maps/c/Loc1"));  // no marker: the looking stops here
    writeLocations(f, QStringLiteral("d"), 1, QStringLiteral("false"));

    const LoadResurse::MapsPlan plan = LoadResurse::PlanMaps();
    ASSERT_EQ(plan.bases.size(), 2u);  // "a" new, "b" with its copies missing
    EXPECT_EQ(plan.bases[0].name, QStringLiteral("a"));
    EXPECT_TRUE(plan.bases[0].fresh);
    EXPECT_FALSE(plan.bases[1].fresh);
    ASSERT_TRUE(plan.fault);
    EXPECT_FALSE(plan.folderFault);
    EXPECT_EQ(marker(QStringLiteral("a")), QStringLiteral("false"));  // looking touches nothing

    Recorder rec;
    try {
        LoadResurse::PrepareMaps(plan, rec.progress());
        ADD_FAILURE();
    } catch (const sw::DataError& e) {
        EXPECT_TRUE(e.file().endsWith(QStringLiteral("c\\inftex.inf"))) << e.what();
    }
    EXPECT_EQ(rec.captions, (QStringList{QStringLiteral("Создание локаций"), QStringLiteral("Создание локаций."),
                                         QStringLiteral("Создание локаций..")}));
    EXPECT_EQ(rec.done, 0);
    ASSERT_TRUE(LoadResurse::WaitForDarkScenes(30000));
    EXPECT_TRUE(allCopies(f, QStringLiteral("Data/Maps/a/Loc1")));
    EXPECT_TRUE(allCopies(f, QStringLiteral("Data/Maps/b/Loc1")));
    EXPECT_FALSE(allCopies(f, QStringLiteral("Data/Maps/d/Loc1")));

    // Without the folder of the bases nothing is shown before the fault.
    TempProgramFolder bare;
    Recorder none;
    const LoadResurse::MapsPlan missing = LoadResurse::PlanMaps();
    EXPECT_TRUE(missing.folderFault);
    EXPECT_THROW(LoadResurse::PrepareMaps(missing, none.progress()), sw::DataError);
    EXPECT_TRUE(none.captions.isEmpty());
}
