#pragma once

#include <string_view>

#include "core/popups/ui_controller.h"
#include "data/rewards/giftable.h"

namespace qm {

class Button;
class DailyGiftItem;
class Text;

// Shows what the next star box of the campaign map holds, and opens it once the stars are in.
class StarBoxPopup : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(const Gifts& boxGifts, std::string_view stars, bool canClaim);

    // The map moves on to the next box.
    Signal<> onClaimed;

private:
    void OnClickClaimButton();

    Gifts gifts;  // Boxes one by one.
    Ref<UIController> panel;
    Ref<Node> giftContainer;
    Ref<DailyGiftItem> itemPrefab;
    Ref<Text> starText;
    Ref<Button> claimButton;
    Ref<Button> closeButton;
    Ref<Node> textWarningCollectStar;
    Ref<Node> claimStarBoxFX;
    Ref<Node> chest;  // Where the effect plays.
};

}  // namespace qm
