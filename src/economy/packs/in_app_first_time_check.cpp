/*
 * Hides a currency card's marker once that currency has been bought for the first time. On
 * enabling, the component finds its currency in kFirstPurchases, hides at once if the saved flag
 * is set, and otherwise waits for the matching event; disabling stops the listening.
 */
#include "core/events/event_dispatcher.h"
#include "data/player_prefs_manager.h"
#include "engine/prelude.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

struct FirstPurchase {
    GameCurrencyType type;
    // A pointer to the saved key, so the flag is read afresh at each enabling.
    const BoolKey* bought;
    EventID event;
};

constexpr FirstPurchase kFirstPurchases[] = {
    {GameCurrencyType::Energy, &Saved::hasBuyEnergy, EventID::OnPurchaseEnergy},
    {GameCurrencyType::Diamond, &Saved::hasBuyDiamond, EventID::OnPurchaseDiamond},
    {GameCurrencyType::Gold, &Saved::hasBuyGold, EventID::OnPurchaseGold},
};

}  // namespace

// The "first one pays twice" marker on a currency card, which goes once that first one is taken.
class InAppFirstTimeCheck : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Require("type", type);
        fields.Add("hasBuy", hasBuy);
        fields.Operation("OnPurchase", &InAppFirstTimeCheck::OnPurchase);
    }

    void OnEnable() override {
        for (const FirstPurchase& first : kFirstPurchases) {
            if (first.type != type) continue;
            if ((*first.bought)()) return OnPurchase();
            RegisterListener(first.event, this, [this] { OnPurchase(); });
        }
    }

    void OnDisable() override {
        // Removes all three without asking which was registered; each enabling may register again,
        // so a leftover could answer twice.
        for (const FirstPurchase& first : kFirstPurchases) RemoveListener(first.event, this);
    }

private:
    void OnPurchase() { node->SetActive(false); }

    GameCurrencyType type = GameCurrencyType::Energy;
    bool hasBuy = false;
};

QM_REGISTER(InAppFirstTimeCheck);

}  // namespace qm
