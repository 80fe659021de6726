// The nibble: the float dips and rises until the fish takes the bait for real or steals it.
#include <stdexcept>

#include "fishing/BiteDecision.h"
#include "fishing/Fight.h"
#include "fishing/Graphics.h"
#include "fishing/Groundbait.h"
#include "fishing/Log.h"
#include "platform/Faults.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "records/ClassSpin.h"
#include "state/TackleState.h"

void ClassSpin::Poklevka(std::int32_t BySpeenInd) {
    // A fault ends this step; what it changed stays.
    const auto doing = [BySpeenInd] { return QStringLiteral("nibble on rod %1").arg(BySpeenInd); };
    sw::guarded(sw::lcFishing, doing, [&] {
        auto& g = sw::tackleState();
        auto rodAt = [&](std::int32_t i) -> ClassSpin& {
            if (i < 0) throw std::out_of_range("negative rod index");
            return g.Spins.at(static_cast<std::size_t>(i));
        };

        sw::Randomize();
        PoklevkaStep = !PoklevkaStep;
        if (PoklevkaStep) {
            const auto d = sw::OneOf(5);
            SpPoplY += d;
            SpPoplHeight -= d;
            PoklevkaPixelPlus = d;
            PauseBit = 0;
            CurPBit = 0;
        } else {
            SpPoplY -= PoklevkaPixelPlus;
            SpPoplHeight += PoklevkaPixelPlus;
            PauseBit = static_cast<std::int32_t>(sw::Int(sw::Rnd() * 13.0)) + 3;
            CurPBit = 0;
            const bool real = GameFunc::RollRealBite(SpScenePicIndex);
            const bool stolen = GameFunc::RollBaitStolen(SpScenePicIndex);
            // The theft comes first; when both win the bait is gone and the bite starts anyway.
            if (stolen) {
                KlevSkip();
                ClassSpin& rod = rodAt(BySpeenInd);
                if (rod.IndexProfit < 0) throw std::out_of_range("negative bait index");
                if (g.Profits.at(static_cast<std::size_t>(rod.IndexProfit)).ProfitType ==
                    QLatin1String("profit"))
                    rod.ProfitMinus();
            }
            if (real) {
                ClassSpin& rod = rodAt(BySpeenInd);
                rod.SpKlevEnabled = false;
                rod.MainKlevEnabled = true;
                StopKlev();
            }
        }

        Graphics::DrawFloat(SpScenePicIndex, BySpeenInd);
        GameFunc::StartRipples(SpPoplX, SpPoplEnabled ? SpPoplY + SpPoplHeight : SpPoplY, 150);
    });
}
