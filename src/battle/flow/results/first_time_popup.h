#pragma once

#include "data/campaign/first_gift.h"
#include "engine/scene/component.h"

namespace qm {

class Button;
class DailyGiftItem;
class UIController;

// Shows the gift for a difficulty's first clear, and offers a video for a second one.
class FirstTimePopup : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(const FirstGift& aGift, Action aHideAction = {});
    // Grants the gift shown. The caller does it in the frame that records the clear, so that the two are
    // saved together: a game killed between them would pay the gift again at the next clear.
    void Grant();

private:
    void ViewAd();
    void WatchOtherAds();
    void GiveAgain();

    Ref<UIController> mainPanel;
    Ref<Node> itemContainer;
    Ref<DailyGiftItem> itemPrefab;
    Ref<Button> btn_x2Reward;

    FirstGift firstGift;
    bool watchAds = false;  // Another video is being asked for.
};

}  // namespace qm
