/*
 * Throws kCoins copies of a prefab, one per interval: each glides to a random offset, and the end
 * of that tween calls the coin's startMove.
 */
#include "tools/editor/hub/coin_burst.h"

#include "core/effects/gold_ef_achi.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"

namespace qm {
namespace {

constexpr float kInterval = 0.1f;
constexpr float kLeapSeconds = 0.2f;

}  // namespace

QM_REGISTER(Test);

void Test::Describe(Fields& fields) {
    fields.Require("pre", pre);
    fields.Require("parent", parent);
}

Routine Test::Burst() {
    for (int i = 0; i < kCoins; ++i) {
        // The wait precedes each coin, so the first appears 0.1 s after enabling.
        co_await Seconds(kInterval);
        const Ref<GoldEFAchi> coin = Instantiate(pre, parent);
        const Vec2 leap{static_cast<float>(Random::Int(-kSpread, kSpread + 1)),
                        static_cast<float>(Random::Int(-kSpread, kSpread + 1))};
        Tween::LocalMove(coin->node, leap, kLeapSeconds).Eased(Ease::OutQuad).OnComplete({coin, &GoldEFAchi::startMove});
    }
}

}  // namespace qm
