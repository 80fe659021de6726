#include "world/LocationView.h"

#include <QFileInfo>
#include <algorithm>

#include "platform/GameEvents.h"
#include "platform/Paths.h"
#include "state/GameState.h"

namespace GameFunc {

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
    auto& g = sw::gs();
    if (g.LocationIndex == 0) return;
    const QString file = QStringLiteral("\\Data\\Maps\\%1\\Loc%2\\%3")
                             .arg(g.MapFolder)
                             .arg(g.LocationIndex)
                             .arg(LocationPictureForHour(g.GameHour));
    const QString path = sw::resolvePath(file);
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    g.ScenePicture = file;
}

void ShowNeedsBars() {
    auto& g = sw::gs();
    g.SatietyShown = std::clamp(g.Satiety, 0, 100);
    g.AlcoholShown = std::clamp(g.Alcohol, 0, 100);
    emit sw::events().needsChanged();
}

}  // namespace GameFunc
