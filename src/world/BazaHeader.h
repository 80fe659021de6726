#pragma once
// The base hub's header: the base's name, its anglers and the player's money, written on
// every activation of the hub.
#include <QString>
#include <memory>

namespace sw {

// What the header writes; the hub implements it. Each write stands on its own.
class BazaHeaderView {
public:
    virtual ~BazaHeaderView() = default;
    virtual void setBaseName(const QString& text) = 0;  // B_Name
    virtual void setAnglers(const QString& text) = 0;   // B_KolNarod
    virtual void setMoney(const QString& text) = 0;     // Label5
};

// The hub installs itself; nullptr removes it. Returns the previous view.
BazaHeaderView* setBazaHeaderView(BazaHeaderView* view);

}  // namespace sw

namespace GameFunc {
void ShowBazaHeader();
}  // namespace GameFunc
