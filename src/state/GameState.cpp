#include "state/GameState.h"

#include <memory>

#include "platform/Errors.h"

namespace sw {
namespace {
std::unique_ptr<GameState>& holder() {
    static std::unique_ptr<GameState> s = std::make_unique<GameState>();
    return s;
}
}  // namespace

GameState& gs() { return *holder(); }

void resetGameState() { holder() = std::make_unique<GameState>(); }

QString Text(int n) {
    const auto& t = gs().Texts;
    if (n < 1 || n >= t.size())
        throw DataError(QStringLiteral("\\Data\\Languages\\%1.txt").arg(gs().LanguageName), 0,
                        QStringLiteral("в языковом файле нет текста %1").arg(n));
    return t[n];
}

}  // namespace sw
