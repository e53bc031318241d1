#pragma once

#include "engine/scene/component.h"

namespace qm {

class Button;
class Text;

// The card row's rewarded video, which unlocks a free draw every few hours, and the countdown to the free
// draw of the next day.
class UpdateGachaRowWatchTime : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    // Starts waiting for the next video.
    void RefreshUpdate();
    void DisplayGachaRefresh();
    void ViewAd();

private:
    Routine VideoTimer();
    Routine DailyCountdown();
    void OnVideoPaid();

    Ref<Text> gachaRefreshCooldownText;
    Ref<Text> gachaRTitleCooldownText;
    Ref<Node> watchVideoButton;
    Ref<Node> freeOpenGacha;

    bool requestRunning = false;  // One video at a time, so that none can pay twice.
    RoutineHandle videoTimer;
};

}  // namespace qm
