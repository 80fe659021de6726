#include "server/AddressShares.h"

#include "server/Log.h"

namespace sw::server {

bool AddressShares::take(const QString& address) {
    if (address.isEmpty()) return true;
    int& n = held_[address];
    if (n >= bound_) {
        // Said once while the address stays at its bound: a peer that keeps trying fills no log.
        if (!refused_.contains(address)) {
            refused_.insert(address);
            qCWarning(sw::lcServer).noquote()
                << QStringLiteral(
                       "с адреса %1 подключений больше не принимаем (предел %2): новых впустим, когда "
                       "кто-нибудь с него уйдёт")
                       .arg(address)
                       .arg(bound_);
        }
        return false;
    }
    ++n;
    return true;
}

void AddressShares::give(const QString& address) {
    if (address.isEmpty()) return;
    const auto n = held_.find(address);
    if (n != held_.end() && --*n <= 0) held_.erase(n);
    refused_.remove(address);
}

}  // namespace sw::server
