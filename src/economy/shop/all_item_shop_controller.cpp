#include "economy/packs/pack_grants.h"
#include "engine/ui/toggle.h"

namespace qm {

// The shop tab of the menu: shows one of its panels at a time.
class AllItemShopController : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Require("tabButtons", tabButtons);
        fields.Require("panels", panels);
        fields.Operation("SelectTab", &AllItemShopController::SelectTab);
        fields.Operation("BuyEnergyPack", &AllItemShopController::TakeEnergy);
    }

private:
    void SelectTab(int index) {
        if (index == currentIndex) return;
        panels.at(currentIndex)->SetActive(false);
        tabButtons.at(currentIndex)->SetOnWithoutNotify(false);
        currentIndex = index;
        tabButtons.at(index)->SetOnWithoutNotify(true);
        panels.at(index)->SetActive(true);
    }

    void TakeEnergy(int amount) { BuyEnergyPack(amount); }

    std::vector<Ref<Toggle>> tabButtons;
    std::vector<Ref<Node>> panels;
    int currentIndex = 0;
};

QM_REGISTER(AllItemShopController);

}  // namespace qm
