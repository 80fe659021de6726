#pragma once
// The echo-sounder chooser (ecform) and the exchange switch of the other-possessions hub.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace Possessions {

// The owned echo sounders, in list order (row r is entry r + 1).
QStringList EchoSounderRows();

struct EchoView {
    bool shown = false;     // false: an empty row shows nothing
    QString picture;        // program-relative
    bool descriptionSet = false;
    QString description;
};
EchoView ShowEchoSounder(const QString& rowText);
// A double click on row `row` (-1 with none selected): the active device, 0 = none.
void ChooseEchoSounder(int row);

void SetExchange(bool on);

// The houses entry of the hub: refused, with the message shown, during a tournament.
bool HousesAllowed();

}  // namespace Possessions
