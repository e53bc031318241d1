#include "core/widgets/daily_gift_item.h"
#include "data/data_manager.h"
#include "data/offers/iap_data.h"
#include "economy/packs/pack_grants.h"

namespace qm {

// A pack's card in the shop: what it holds, and the button that grants it until it is taken.
class PackPopup : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Require("iapPackName", iapPackName);
        fields.Require("buttonIap", buttonIap);
        fields.Require("takenLabel", takenLabel);
        fields.Require("rewards", rewards);
        fields.Require("itemPrefab", itemPrefab);
        fields.Operation("Take", &PackPopup::Take);
    }

    void OnStart() override {
        for (const Ref<Giftable> gift : DataManager::Instance().iapPack.at(iapPackName)->RewardGiftTable())
            Instantiate(itemPrefab, rewards)->UpdateView(gift);
    }

    void OnEnable() override { ShowAvailability(); }

private:
    void Take() {
        GrantPack(iapPackName);
        ShowAvailability();
    }

    void ShowAvailability() {
        const bool taken = IsPackTaken(iapPackName);
        buttonIap->SetActive(!taken);
        takenLabel->SetActive(taken);
    }

    IAPPackName iapPackName = IAPPackName::StarterPack;
    Ref<Node> buttonIap;
    Ref<Node> takenLabel;
    Ref<Node> rewards;
    Ref<DailyGiftItem> itemPrefab;
};

QM_REGISTER(PackPopup);

}  // namespace qm
