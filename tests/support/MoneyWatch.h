#pragma once
// Watches the player's money as a screen does: the sum at every moneyChanged(), in order. A
// change that was not announced leaves nothing; one announced before the write shows the old
// sum.
#include <QObject>
#include <limits>
#include <vector>

#include "platform/GameEvents.h"
#include "state/PlayerState.h"

namespace sw::test {

class MoneyWatch {
public:
    MoneyWatch() {
        connection_ = QObject::connect(&sw::events(), &sw::GameEvents::moneyChanged,
                                       [this] { seen.push_back(sw::playerState().Money); });
    }
    ~MoneyWatch() { QObject::disconnect(connection_); }
    MoneyWatch(const MoneyWatch&) = delete;
    MoneyWatch& operator=(const MoneyWatch&) = delete;

    // The sum the last announcement showed; NaN when none came.
    double last() const { return seen.empty() ? std::numeric_limits<double>::quiet_NaN() : seen.back(); }

    std::vector<double> seen;

private:
    QMetaObject::Connection connection_;
};

}  // namespace sw::test
