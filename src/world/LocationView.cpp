/*
 * Turns the game hour into one of five location pictures, which SetLocationPicture applies only
 * when that file exists, and copies the satiety and alcohol needs into bar values clamped to
 * 0..100.
 */
#include "world/LocationView.h"

#include <QFileInfo>
#include <algorithm>

#include "platform/GameEvents.h"
#include "platform/Paths.h"
#include "state/MapState.h"
#include "state/PlayerState.h"
#include "state/SceneControlState.h"

namespace GameFunc {

// Every hour not listed, 7 to 20 among them, takes the day picture; evening and morning hours
// mirror each other, so 22 and 5 both give Scene3.jpg.
QString LocationPictureForHour(std::int32_t hour) {
    switch (hour) {
        case 21: case 6: return QStringLiteral("Scene2.jpg");
        case 22: case 5: return QStringLiteral("Scene3.jpg");
        case 23: case 4: return QStringLiteral("Scene4.jpg");
        case 0: case 1: case 2: case 3: return QStringLiteral("Scene5.jpg");
        default: return QStringLiteral("Scene.jpg");
    }
}

void SetLocationPicture() {
    auto& map = sw::mapState();
    auto& player = sw::playerState();
    auto& sceneControl = sw::sceneControlState();
    if (map.LocationIndex == 0) return;
    const QString file = QStringLiteral("\\Data\\Maps\\%1\\Loc%2\\%3")
                             .arg(player.MapFolder)
                             .arg(map.LocationIndex)
                             .arg(LocationPictureForHour(player.GameHour));
    const QString path = sw::resolvePath(file);
    // A missing file keeps the picture already shown; the stored value is the unresolved path, not
    // the resolved one.
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    sceneControl.ScenePicture = file;
}

void ShowNeedsBars() {
    auto& sceneControl = sw::sceneControlState();
    auto& player = sw::playerState();
    // Clamped to 0..100, so an Alcohol of 130 shows as a full bar of 100.
    sceneControl.SatietyShown = std::clamp(player.Satiety, 0, 100);
    sceneControl.AlcoholShown = std::clamp(player.Alcohol, 0, 100);
    emit sw::events().needsChanged();
}

}  // namespace GameFunc
