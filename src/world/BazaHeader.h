#pragma once
// The base hub's header: the base's name, its anglers and the player's money, written into
// sw::hubState().BazaHeader on every activation of the hub and after a sale; the hub draws it when
// sw::events().hubHeaderChanged() comes.

namespace GameFunc {
// Each text is written on its own: one that cannot be made leaves the others.
void ShowBazaHeader();
}  // namespace GameFunc
