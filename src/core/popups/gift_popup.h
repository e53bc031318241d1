#pragma once

#include <optional>
#include <string>

#include "core/popups/ui_controller.h"
#include "data/rewards/giftable.h"

namespace qm {

class DailyGiftItem;
class Text;

// Several boxes become as many single ones, each with a fresh device of its own. A box opened before keeps
// the device that it showed.
Gifts OpenBoxes(const Gifts& gifts);
// Grants them without showing anything.
void GrantGifts(const Gifts& gifts);

// What a reward popup says and does. An absent text takes its default; an empty one hides its line.
struct GiftMessage {
    std::optional<std::string> title;
    std::optional<std::string> description;
    Action onHideAction;
    bool applyReward = true;  // Grants the rewards as the popup opens; otherwise it only shows them.
};

// The shared reward popup: a cell for each reward, and for each box. It destroys itself when hidden.
//
//     GiftPopup::Open({MoneyGift::Make(GameCurrencyType::Gold, 500)});
class GiftPopup : public Component {
public:
    static Ref<GiftPopup> Open(const Gifts& gifts, GiftMessage message = {});

    void Describe(Fields& fields) override;
    void Show(const Gifts& gifts, GiftMessage message = {});

    Ref<UIController> panel;
    // What it shows, with every box opened on its device: granting these grants what the player saw.
    Gifts shown;

private:
    Ref<Node> giftContainer;
    Ref<DailyGiftItem> itemPrefab;
    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<Text> textButton;
};

}  // namespace qm
