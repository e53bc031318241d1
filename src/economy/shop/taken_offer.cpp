#include "data/player_prefs_manager.h"
#include "engine/prelude.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

}  // namespace

QM_ENUM(TakenOfferKind, NoAds, Premium, Plane3, Plane4);

// Swaps the button of an offer that a player can own only once for its label, once it is owned: the no-ads
// and premium packs, and the packs of a plane.
class TakenOffer : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Require("kind", kind);
        fields.Require("button", button);
        fields.Require("takenLabel", takenLabel);
        fields.Operation("Refresh", &TakenOffer::Refresh);
    }

    void OnEnable() override { Run(Follow()); }

private:
    bool IsTaken() const {
        switch (kind) {
            case TakenOfferKind::NoAds: return Saved::removeAds();
            case TakenOfferKind::Premium: return Saved::isPremium();
            case TakenOfferKind::Plane3: return Saved::playerPlaneDataList().at(2).IsAvailable();
            case TakenOfferKind::Plane4: return Saved::playerPlaneDataList().at(3).IsAvailable();
        }
        return false;
    }

    void Refresh() {
        const bool taken = IsTaken();
        button->SetActive(!taken);
        takenLabel->SetActive(taken);
    }

    // Premium lapses by itself, so its offer comes back while the shop is open.
    Routine Follow() {
        for (;;) {
            Refresh();
            co_await RealSeconds(1);
        }
    }

    TakenOfferKind kind = TakenOfferKind::NoAds;
    Ref<Node> button;
    Ref<Node> takenLabel;
};

QM_REGISTER(TakenOffer);

}  // namespace qm
