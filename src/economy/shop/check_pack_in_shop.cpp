#include "data/player_prefs_manager.h"
#include "economy/packs/pack_period.h"
#include "engine/ui/text.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

constexpr double kHideTakenSeconds = 0.5;
constexpr char kTaken[] = "ALREADY TAKE";

}  // namespace

// Marks the shop's one-time offers as taken, and counts down the premium period of the VIP ticket.
class CheckPackInShop : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Require("starterButton", starterButton);
        fields.Require("vipTicketButton", vipTicketButton);
        fields.Require("starterText", starterText);
        fields.Add("vipPackButton", vipPackButton);
        fields.Require("vipPackText", vipPackText);
        fields.Require("vipTicketText", vipTicketText);
        fields.Add("aircraftText", aircraftText);
        fields.Require("shopCanvas", shopCanvas);
        fields.Operation("CheckPack", &CheckPackInShop::CheckPack);
        fields.Operation("DisplayPremiumCoolDown", &CheckPackInShop::DisplayPremiumCoolDown);
    }

    void OnEnable() override { CheckPack(); }

private:
    void CheckPack() {
        DisplayPremiumCoolDown();

        const bool hasVipPack = Saved::vipPack();
        vipPackText->SetText(hasVipPack ? kTaken : "");
        vipPackText->node->SetActive(hasVipPack);
        // A button that would grant nothing more is no use to the player.
        if (vipPackButton) HideLater(vipPackButton, hasVipPack);

        const bool isPremium = Saved::isPremium();
        HideLater(vipTicketButton, isPremium);
        vipTicketText->node->SetActive(isPremium);

        const bool hasStarterPack = Saved::starterPack();
        HideLater(starterButton, hasStarterPack);
        starterText->SetText(hasStarterPack ? kTaken : "");
        starterText->node->SetActive(hasStarterPack);  // An empty label would still take its room.

        premiumRoutine.Stop();
        premiumRoutine = Run(FollowPremium());
    }

    void DisplayPremiumCoolDown() {
        const std::string left = PremiumLeftText();
        if (!left.empty()) vipTicketText->SetText(left);
    }

    // A taken offer's button goes a moment later, so that the tap that took it is seen to land.
    void HideLater(Ref<Node> button, bool hide) {
        if (!hide) return button->SetActive(true);
        After(Seconds(kHideTakenSeconds), [button] {
            if (button) button->SetActive(false);
        });
    }

    Routine FollowPremium() {
        if (!Saved::isPremium()) co_return;
        while (Saved::isPremium()) {
            DisplayPremiumCoolDown();
            co_await RealSeconds(1);
        }
        if (shopCanvas->IsActive()) CheckPack();
    }

    Ref<Node> starterButton;
    Ref<Node> vipTicketButton;
    Ref<Node> vipPackButton;
    Ref<Text> starterText;
    Ref<Text> vipPackText;
    Ref<Text> vipTicketText;
    Ref<Text> aircraftText;
    Ref<Node> shopCanvas;
    RoutineHandle premiumRoutine;
};

QM_REGISTER(CheckPackInShop);

}  // namespace qm
