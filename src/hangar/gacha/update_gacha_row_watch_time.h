#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/component.h"

namespace qm {

class Button;
class Text;

// What the card row's line says of its free draws: the term of its title, and the seconds of its countdown,
// or none when the video is ready.
struct FreeLine {
    std::string_view title;
    std::optional<double> secondsLeft;
};

// The line tells of the next free draw that the row will offer beside the one that may wait already. A ready
// video is that draw; otherwise the video's countdown, or the next day's when the day brings a free draw
// sooner, as it does only while none waits.
FreeLine FreeLineOf(bool videoReady, bool drawWaits, double secondsToVideo, double secondsToNextDay);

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
