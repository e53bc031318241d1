/*
 * Throws coins in two legs. Burst, called on a template, makes the copies and gives each a short
 * random leap, whose completion calls startMove for the flight to the target and the coin's
 * destruction.
 */
#include "core/effects/gold_ef_achi.h"

#include "engine/base/random.h"
#include "engine/render/screen.h"
#include "engine/tween/tween.h"

namespace qm {
namespace {

constexpr float kInterval = 0.1f;
constexpr float kLeapSeconds = 0.2f;
constexpr float kFlightSeconds = 0.5f;

}  // namespace

QM_REGISTER(GoldEFAchi);

void GoldEFAchi::Describe(Fields& fields) {
    fields.Add("target", target);
}

Routine GoldEFAchi::Burst(Ref<Node> from, int count, float spread) {
    for (int i = 0; i < count; ++i) {
        // The wait precedes each coin, so five coins take half a second and a count of zero makes
        // none.
        co_await Seconds(kInterval);
        const Ref<GoldEFAchi> coin = Instantiate(Ref<GoldEFAchi>(this), from);
        const Vec2 leap{Random::Float(-spread, spread), Random::Float(-spread, spread)};
        Tween::LocalMove(coin->node, leap, kLeapSeconds).OnComplete({coin, &GoldEFAchi::startMove});
    }
}

void GoldEFAchi::startMove() {
    const auto vanish = [this] { Destroy(node); };
    // The default target on a 1080 by 1920 screen is (540, 1920), the middle of the top edge.
    Tween::Move(node, target * Screen::size(), kFlightSeconds).Eased(Ease::InQuad).OnComplete({this, vanish});
}

}  // namespace qm
