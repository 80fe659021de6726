#pragma once
// Start-up steps 3 and 10: the screens' pictures and the rod and float animation frames,
// read from \images\ into the image store (sw::images()) that the screens draw from.
#include <QString>
#include <utility>
#include <vector>

namespace LoadResurse {

// Every picture of the screens, keyed "Screen" (its background) or "Screen.Control".
// A missing or unreadable picture throws sw::DataError naming the file; the pictures
// stored before it stay stored.
void LoadInterfacePictures();
// The 13 animation frames, keyed "Rastr.SpIzgib(1)".."Rastr.SpIzgib(5)", "Rastr.SpZabr(1)"..,
// "Rastr.SpPods(1)", "Rastr.SpPods(2)", "Rastr.SpNormal", "Rastr.PoplH", "Rastr.PoplW".
void LoadSpinAnimation();

// The (key, program-relative file) pairs the two steps load, in their order.
std::vector<std::pair<QString, QString>> InterfacePictureList();
std::vector<std::pair<QString, QString>> SpinAnimationList();

}  // namespace LoadResurse
