/*
 * Runs the card row's cycle of one video for one free draw, from three saved values: the video
 * that is ready, the draw that waits, and the time of the last video. VideoTimer makes the next
 * video ready and then ends, while DailyCountdown goes on redrawing every second. ViewAd leads to
 * OnVideoPaid, which swaps the video for a draw and has to start VideoTimer again.
 */
#include "hangar/gacha/update_gacha_row_watch_time.h"

#include "core/util/display_format.h"
#include "core/util/time_stamp.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/clock.h"
#include "services/ads_analytics/ads/video_offer.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

int SecondsPerVideo() {
    return DataManager::Instance().gachaRowRefreshDeltaSec;
}

// A video frees one draw. While a free draw waits it would free nothing more, so its button, still shown, takes
// no tap then.
bool IsVideoOffered() {
    return Saved::gachaRowVideo() > 0 && Saved::gachaRowOpenVideo() <= 0;
}

}  // namespace

// With no draw waiting, 7200 seconds to the video and 3600 to the next day, the line counts 3600
// to the free draw. If a draw waits, the same times give the video's 7200, because the new day
// would add nothing. Equal times go to the video.
FreeLine FreeLineOf(bool videoReady, bool drawWaits, double secondsToVideo, double secondsToNextDay) {
    if (videoReady) return {"Gacha/next video", std::nullopt};
    if (!drawWaits && secondsToNextDay < secondsToVideo) return {"Gacha/next free", secondsToNextDay};
    return {"Gacha/next video", secondsToVideo};
}

QM_REGISTER(UpdateGachaRowWatchTime);

void UpdateGachaRowWatchTime::Describe(Fields& fields) {
    fields.Require("gachaRefreshCooldownText", gachaRefreshCooldownText);
    fields.Require("gachaRTitleCooldownText", gachaRTitleCooldownText);
    fields.Require("watchVideoButton", watchVideoButton);
    fields.Require("freeOpenGacha", freeOpenGacha);
    fields.Operation("RefreshUpdate", &UpdateGachaRowWatchTime::RefreshUpdate);
    fields.Operation("DisplayGachaRefresh", &UpdateGachaRowWatchTime::DisplayGachaRefresh);
    fields.Operation("ViewAd", &UpdateGachaRowWatchTime::ViewAd);
}

// The video's wait is taken up again on each visit: one that began on an earlier visit still ends.
void UpdateGachaRowWatchTime::OnEnable() {
    RefreshUpdate();
    Run(DailyCountdown());
}

void UpdateGachaRowWatchTime::RefreshUpdate() {
    videoTimer.Stop();
    videoTimer = Run(VideoTimer());
}

// Once the wait is over the video is saved as ready, and the loop goes round without a pause so
// that the next pass draws it and ends. Nothing looks for a further video until RefreshUpdate is
// called.
Routine UpdateGachaRowWatchTime::VideoTimer() {
    for (;;) {
        DisplayGachaRefresh();
        if (Saved::gachaRowVideo() > 0) co_return;
        if (Saved::lastGachaRowWatchTime.SecondsSince() >= SecondsPerVideo()) {
            Saved::gachaRowVideo.Set(1);
            continue;
        }
        co_await RealSeconds(1);
    }
}

void UpdateGachaRowWatchTime::DisplayGachaRefresh() {
    const bool videoReady = Saved::gachaRowVideo() > 0;
    watchVideoButton->SetActive(videoReady);
    // The node may carry no button, in which case it is only shown or hidden.
    if (const Ref<Button> button = watchVideoButton->Get<Button>()) button->SetInteractable(IsVideoOffered());
    const FreeLine line = FreeLineOf(videoReady, Saved::gachaRowOpenVideo() > 0,
                                     SecondsPerVideo() - Saved::lastGachaRowWatchTime.SecondsSince(),
                                     DeltaSecondToNextDay(Clock::LocalNow()));
    gachaRTitleCooldownText->SetText(ToUpper(Localize(line.title)));
    gachaRefreshCooldownText->SetText(line.secondsLeft ? ToFullTimeString(*line.secondsLeft)
                                                       : Localize("Gacha/free video ready"));
}

// Also follows the free draw, which the daily reset gives back while the screen is open.
Routine UpdateGachaRowWatchTime::DailyCountdown() {
    for (;;) {
        // Read from the saved value on each pass, so a draw that is gained or used elsewhere shows
        // within a second.
        freeOpenGacha->SetActive(Saved::gachaRowOpenVideo() > 0);
        DisplayGachaRefresh();
        co_await RealSeconds(1);
    }
}

void UpdateGachaRowWatchTime::ViewAd() {
    // Checked again here, since the button shows only what was true when it was last drawn.
    if (requestRunning || !IsVideoOffered()) return;
    requestRunning = true;
    OfferVideo({.position = RewardedPositionType::GachaRowScreen,
                .screen = "gacha_row_screen",
                .rewarded = {this, &UpdateGachaRowWatchTime::OnVideoPaid},
                .unpaid = {this, [this](OLV_ERROR_TYPE) { requestRunning = false; }}});
}

void UpdateGachaRowWatchTime::OnVideoPaid() {
    requestRunning = false;
    Saved::gachaRowVideo.Set(Saved::gachaRowVideo() - 1);
    // The count and the stamp both change before RefreshUpdate. A video still counted would end
    // the timer at once, and an old stamp could make the next one ready without a wait.
    Saved::lastGachaRowWatchTime.SetToNow();
    // Set to one rather than added to, so videos do not pile up free draws.
    Saved::gachaRowOpenVideo.Set(1);
    RefreshUpdate();
    watchVideoButton->SetActive(false);
    freeOpenGacha->SetActive(true);
}

}  // namespace qm
