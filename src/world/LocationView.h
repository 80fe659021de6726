#pragma once
// What the game clock shows on the fishing screen: the location picture for the hour of day
// and the two needs bars.
#include <QString>
#include <cstdint>

namespace GameFunc {

// The entered location's picture for GameHour ("\Data\Maps\<base>\Loc<n>\Scene.jpg" by day,
// the darker Scene2..Scene5 at dusk, night and dawn) on the fishing screen. Nothing at the
// base itself (LocationIndex 0); a darker picture not made yet keeps the one shown.
void SetLocationPicture();
// The picture file of the entering column of the hour table: "Scene.jpg" .. "Scene5.jpg".
QString LocationPictureForHour(std::int32_t hour);

// The satiety and alcohol bars of the fishing screen and the bar, as wide as the needs
// (0..100 px); announced as sw::events().needsChanged().
void ShowNeedsBars();

}  // namespace GameFunc
