#include "data/player_prefs_manager.h"
#include "economy/packs/pack_grants.h"
#include "economy/packs/pack_period.h"
#include "engine/ui/text.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

constexpr double kHideButtonSeconds = 1;

}  // namespace

// The VIP ticket's popup: its grant button while the player is not premium, and the time left of the premium
// period while they are. The period itself comes from the shop's grant, which the button runs first.
class VipPackPopup : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Require("vipTicketText", vipTicketText);
        fields.Require("buyButton", buyButton);
        fields.Add("vipBtn", vipBtn);
        fields.Add("unVipBtn", unVipBtn);
        fields.Operation("Onview", &VipPackPopup::Onview);
        fields.Operation("BuyPack", &VipPackPopup::BuyPack);
        fields.Operation("DisplayPremiumCoolDown", &VipPackPopup::DisplayPremiumCoolDown);
    }

    void OnEnable() override { Onview(); }

private:
    void Onview() {
        DisplayPremiumCoolDown();
        const bool isPremium = Saved::isPremium();
        vipTicketText->node->SetActive(isPremium);
        buyButton->SetActive(!isPremium);
        if (isPremium) Follow();
    }

    // The grant has counted the ticket already, so this only turns the popup and the home page to premium.
    void BuyPack() {
        if (!Saved::isPremium()) return;
        if (vipBtn) vipBtn->SetActive(true);
        if (unVipBtn) unVipBtn->SetActive(false);
        vipTicketText->node->SetActive(true);
        DisplayPremiumCoolDown();
        After(Seconds(kHideButtonSeconds), [this] { buyButton->SetActive(false); });
        Follow();
    }

    void DisplayPremiumCoolDown() {
        const std::string left = PremiumLeftText();
        if (!left.empty()) vipTicketText->SetText(left);
    }

    void Follow() {
        premiumUpdate.Stop();
        premiumUpdate = Run(PremiumUpdate());
    }

    Routine PremiumUpdate() {
        while (Saved::isPremium()) {
            DisplayPremiumCoolDown();
            co_await RealSeconds(1);
        }
        if (vipBtn) vipBtn->SetActive(false);
        if (unVipBtn) unVipBtn->SetActive(true);
        Onview();
    }

    Ref<Text> vipTicketText;
    Ref<Node> buyButton;
    Ref<Node> vipBtn;
    Ref<Node> unVipBtn;
    RoutineHandle premiumUpdate;
};

QM_REGISTER(VipPackPopup);

}  // namespace qm
