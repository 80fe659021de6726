#pragma once
// The darker copies of every location picture (Scene2.jpg..Scene5.jpg beside Scene.jpg) for
// the evening, the night and the dawn. They are not shipped: the start-up makes them for
// every base whose marker \Data\Maps\<base>\inftex.inf says "false", and again for any
// location whose copies went missing. The work runs on a worker thread, so the start-up
// does not wait for it; the marker turns "true" only once every copy of the base exists.
#include <QImage>
#include <QString>
#include <exception>
#include <functional>
#include <vector>

namespace LoadResurse {

// What the start form shows while the bases are looked at: `show` gets the whole caption
// ("Создание локаций" with one dot per base being prepared, to be shown left-aligned), and
// `done` restores the label's own caption, centred.
struct MapsProgress {
    std::function<void(const QString& caption)> show;
    std::function<void()> done;
};

// Looks at every base folder under \Data\Maps\ and starts the darkening where it is needed.
// Throws sw::DataError when \Data\Maps\ is missing or a base has no readable marker line.
void PrepareMaps(const MapsProgress& progress = {});

// The looking of PrepareMaps done ahead (the start form does it while the splash waits), so
// that the preparation itself only starts the work: the bases to darken in folder order, each
// with whether it is newly installed, and the fault the looking met, which stops the
// preparation where it was met.
struct MapsPlan {
    struct Base {
        QString name;
        bool fresh = false;
    };
    std::exception_ptr folderFault;  // \Data\Maps\ itself: nothing is shown
    std::vector<Base> bases;
    std::exception_ptr fault;  // a base's marker, after the bases before it
};
// Never throws: faults are kept in the plan.
MapsPlan PlanMaps();
// PrepareMaps after the looking: shows the same progress, starts the same work and throws
// the same fault at the same point.
void PrepareMaps(const MapsPlan& plan, const MapsProgress& progress = {});

// Starts making the darker copies of every location of one base on the worker thread; then
// writes the marker "true" when all of them exist. A base already being worked on is left
// to that run.
void MakeDarkScenes(const QString& base);

// Waits until no darkening is running (at most msecs; -1 waits for ever). True when idle.
bool WaitForDarkScenes(int msecs = -1);
// Stops the darkening for the end of the program: queued bases are dropped, running ones
// stop before their next picture (their markers stay unwritten, so the next start finishes
// them). Returns when no worker runs.
void StopDarkScenes();

// The darker copies and their brightness offsets.
struct DarkScene {
    const char* name;
    int offset;
};
inline constexpr DarkScene kDarkScenes[4] = {
    {"Scene2.jpg", -25}, {"Scene3.jpg", -50}, {"Scene4.jpg", -100}, {"Scene5.jpg", -140}};

// A copy of the picture with `offset` added to every colour channel, held in 0..255.
QImage ShiftBrightness(const QImage& picture, int offset);

}  // namespace LoadResurse
