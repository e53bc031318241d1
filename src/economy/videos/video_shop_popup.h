#pragma once

#include <array>

#include "data/enums.h"
#include "data/rewards/giftable.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"

namespace qm {

class Button;
class Slider;
class Text;

// The video shop: four slots of rewarded videos, each with a limit a day and a cooldown after each video.
// Gold, diamonds and cards pay at random after each video; box videos fill a bar towards a big chest.
class VideoShopPopup : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // Takes up the slots' timers again, as the popup is shown.
    void UpdateView();
    void ViewAd(ShopVideoType type);
    void OpenButton();
    void OnClickViewBoxReward();
    // Draws the chest's bar; true when a chest can be opened.
    bool CheckBoxCanOpen();

private:
    void StartTimer(ShopVideoType type);
    Routine VideoRefreshUpdate(ShopVideoType type);
    void ShowSlot(ShopVideoType type, bool ready, const std::string& cooldown);
    void OnVideoPaid(ShopVideoType type);
    void PayOut(ShopVideoType type, Ref<Giftable> gift, std::string_view item);

    OrderedMap<ShopVideoType, Ref<Button>> watchVideoButton;
    OrderedMap<ShopVideoType, Ref<Text>> watchVideoTimesCount;
    OrderedMap<ShopVideoType, Ref<Text>> watchVideoTimeRefresh;
    OrderedMap<ShopVideoType, Ref<Node>> fxWatchButton;
    Ref<Slider> boxVideoWatchTime;
    Ref<Text> boxVideoCollectSlider;
    Ref<Node> boxOpenButton;
    Gifts bigBoxReward;
    Gifts previewedBoxReward;  // The chest as its preview opened it, until it is opened for real.

    bool watchVideo = false;      // Taps are ignored for a moment after each.
    bool requestRunning = false;  // One video at a time, so that none can pay twice.
    std::array<RoutineHandle, 4> timers;
};

}  // namespace qm
