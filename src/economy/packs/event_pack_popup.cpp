#include "data/player_prefs_manager.h"
#include "engine/ui/text.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

constexpr double kHideTakenSeconds = 1;

}  // namespace

// The popup of the home page's starter offer, which holds the starter pack and the VIP pack; each of them,
// once taken, makes way for a label that says so.
class EventPackPopup : public Component {
public:
    static constexpr char PACK_PAYOUT_TYPE_PLANE[] = "Plane";

    void Describe(Fields& fields) override {
        fields.Add("eventPackCanvas", eventPackCanvas);
        fields.Add("eventPackButton", eventPackButton);
        fields.Add("textVipTicket", textVipTicket);
        fields.Add("buttonVipTicker", buttonVipTicker);
        fields.Add("checkPack", checkPack);
        fields.Add("buttonStarterPack", buttonStarterPack);
        fields.Add("textStarterPack", textStarterPack);
        fields.Operation("CheckVipPack", &EventPackPopup::CheckVipPack);
        fields.Operation("CheckStarterPack", &EventPackPopup::CheckStarterPack);
    }

    void OnEnable() override {
        CheckVipPack();
        CheckStarterPack();
    }

private:
    void CheckVipPack() {
        if (!textVipTicket || !buttonVipTicker) return;
        const bool owned = Saved::vipPack();
        textVipTicket->node->SetActive(owned);
        if (owned) textVipTicket->SetText("ALREADY BUY");
        Show(buttonVipTicker, !owned);
    }

    // The starter pack has a label of its own here: the one of the VIP pack says nothing of the starter pack.
    void CheckStarterPack() {
        const bool owned = Saved::starterPack();
        if (buttonStarterPack) Show(buttonStarterPack, !owned);
        if (textStarterPack) {
            textStarterPack->node->SetActive(owned);
            if (owned) textStarterPack->SetText("ALREADY BUY");
        }
    }

    void Show(Ref<Node> button, bool show) {
        if (show) return button->SetActive(true);
        After(Seconds(kHideTakenSeconds), [button] {
            if (button) button->SetActive(false);
        });
    }

    Ref<Node> eventPackCanvas;
    Ref<Node> eventPackButton;
    Ref<Text> textVipTicket;
    Ref<Node> buttonVipTicker;
    Ref<Node> checkPack;
    Ref<Node> buttonStarterPack;
    Ref<Text> textStarterPack;
};

QM_REGISTER(EventPackPopup);

}  // namespace qm
