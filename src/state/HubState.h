#pragma once
// What the base hub's header shows, as the rules write it (GameFunc::ShowBazaHeader).
#include <QString>

namespace sw {

struct BazaHeaderTexts {
    QString BaseName;  // B_Name
    QString Anglers;   // B_KolNarod; empty until the computer anglers are counted
    QString MoneyLine;  // Label5, "<money>$"
};

struct HubState {
    BazaHeaderTexts BazaHeader;
};

HubState& hubState();

}  // namespace sw
