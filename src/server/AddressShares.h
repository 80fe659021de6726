#pragma once
// How many connections each address holds, against one bound: one machine cannot take every
// seat. One count serves every server of the program, so a machine's share is the same
// whichever ports it spreads its connections over.
#include <QHash>
#include <QSet>
#include <QString>

namespace sw::server {

class AddressShares {
public:
    explicit AddressShares(int perAddress) : bound_(perAddress) {}

    // One more connection from the address (an empty address is not counted); false when it
    // holds its share already.
    bool take(const QString& address);
    // A connection from the address has ended.
    void give(const QString& address);

private:
    int bound_;
    QHash<QString, int> held_;
    QSet<QString> refused_;  // at their bound and told so in the log
};

}  // namespace sw::server
