/*
 * Keeps one process-wide UiPort, a NullUiPort until replaced; setUiPort swaps in another and
 * returns the previous one.
 */
#include "platform/UiPort.h"

namespace sw {
namespace {
std::unique_ptr<UiPort>& current() {
    static std::unique_ptr<UiPort> p = std::make_unique<NullUiPort>();
    return p;
}
}  // namespace

UiPort& ui() { return *current(); }

std::unique_ptr<UiPort> setUiPort(std::unique_ptr<UiPort> port) {
    std::swap(current(), port);
    return port;
}

}  // namespace sw
