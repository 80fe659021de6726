#pragma once
// The base hub's rules: the refusals and decisions behind its picture buttons. The hub screen
// opens the windows they lead to.
#include <QString>

namespace BazaLogic {

// The sale of the whole keepnet: with an empty keepnet the refusal (text 104) is shown and
// false returned; otherwise the confirmation box's question and action are set and true
// returned (the screen shows the box).
bool PrepareSellAll();

// The grocery is open from 8:00 to 21:59; when closed the refusal (text 358) is shown.
bool GroceryOpen();

enum class Registration { Nothing, OtherBase, Open };
// The weekly tournament's registration: nothing online or outside Saturday 5:00 to 7:59;
// at another base (exact comparison) the refusal (text 261) is shown.
Registration TournamentRegistration();

// Tours: false, with the refusal (text 367), without a trip offer.
bool ToursOffered();
// The online tournament lobby: false, with the refusal (text 429), while offline.
bool LobbyAllowed();

// The address of the on-line magazine on the maker's site; empty when no site is configured.
QString MagazineAddress();

}  // namespace BazaLogic
