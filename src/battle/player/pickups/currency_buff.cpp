/*
 * Credits a pickup at a touch, then flies it to the plane. `target` holds the state: Apply sets
 * it, OnUpdate chases it and clears it on arrival, and until then ReturnToPool does nothing.
 */
#include "battle/player/pickups/currency_buff.h"

#include "battle/player/player.h"
#include "engine/tween/tween.h"

namespace qm {
namespace {

constexpr float kArrivalSquared = 0.3f;

}  // namespace

QM_REGISTER(CurrencyBuff);
QM_REGISTER(GoldBuff);

void CurrencyBuff::Describe(Fields& fields) {
    PowerUp::Describe(fields);
    fields.Add("type", type);
    fields.Add("amount", amount);
    fields.Add("speed", speed);
}

void CurrencyBuff::InitCurrency(GameCurrencyType aType, int aAmount) {
    type = aType;
    amount = aAmount;
}

void CurrencyBuff::Apply(Ref<Node> collector) {
    // Ends the running tweens first, as they would pull the node against the flight.
    Tween::CompleteAll(node);
    target = collector;
    PowerUp::Apply(collector);
}

void CurrencyBuff::OnUpdate() {
    if (!target) return PowerUp::OnUpdate();
    // Compares squares: 0.3 is a distance of about 0.55.
    if (SquaredLength(target->Position() - node->Position()) > kArrivalSquared) {
        return node->SetPosition(Lerp(node->Position(), target->Position(), Time::Delta() * speed));
    }
    target = nullptr;
    ReturnToPool();
}

void CurrencyBuff::ReturnToPool() {
    if (target) return;
    Tween::KillAll(node);
    ReturnOrDestroy(node->Parent());
    // The container is what goes back, so the pickup is centred in it for the next use.
    node->SetLocalPosition({0, 0});
}

void CurrencyBuff::Affect(Player& player) {
    player.BuffCurrency(type, amount);
}

void GoldBuff::Affect(Player& player) {
    player.BuffCurrency(GameCurrencyType::Gold, 1);
}

}  // namespace qm
