#pragma once

#include "engine/scene/component.h"

namespace qm {

class Button;
class DailyGiftPopup;
class Text;

// The home page's free gift: a rewarded video for gold, five times a day, each paying more than the one
// before, with a cooldown after each.
class FreeGiftRewardVideo : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void ViewAd();
    void DisplayGiftRefresh();
    // Pays the video that has just been counted.
    void GiftVideoUpdate();

private:
    bool IsReady() const;
    void RestartTimer();
    void OnVideoPaid();
    Routine CooldownTimer();

    Ref<Text> cooldownGiftText;
    Ref<Button> freeGiftBtn;
    Ref<Node> freeGiftFX;
    Ref<DailyGiftPopup> giftPopupPrefab;

    double timeViewAd = 0;
    bool requestRunning = false;  // One video at a time, so that none can pay twice.
    RoutineHandle timer;
};

}  // namespace qm
