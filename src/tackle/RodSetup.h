#pragma once
// The rod set-up dialog (SetDev) on the active rod: retrieve speed, rig and float depth.
#include <QString>
#include <cstdint>
#include <optional>

namespace RodSetup {

// Speed 1 slow, 2 medium, 3 fast, for the rod and its reel; false (nothing changed) when the
// active rod carries no reel of the player.
bool SetSpeed(std::int32_t speed);
// Rig "poplavok", "blesna", "donka" or "nahlyst"; only "poplavok" has a float.
void SetRig(const QString& rig);

// The depth box's text changed: the depth it stands for, limited to 0..line length x 100 and
// stored as the rod's float depth; the text the box must show. nullopt, with the message
// shown and nothing stored, when the player owns no line at all.
std::optional<QString> DepthChanged(const QString& text);
// The two depth buttons: 5 cm deeper or shallower, kept within 0..line length x 100. The
// text the box must show.
QString DepthStep(std::int32_t delta);

// Length in metres of the active rod's line; 0 without one.
std::int32_t LineLength();
// The active rod's float depth and rig, for opening the dialog.
std::int32_t Depth();
QString Rig();
std::int32_t Speed();

}  // namespace RodSetup
