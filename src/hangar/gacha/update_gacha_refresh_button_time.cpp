/*
 * Keeps two once-a-second countdowns running, one for the stock of videos and one for the day's
 * free ticket, and pays a ticket for either. The stock and its time stamp live in the saved
 * values, so the refill goes on from them whenever the screen opens. A tap goes through ViewAd to
 * OnVideoPaid, which takes one from the stock, restarts the window and ends in GiveTicket. The
 * free ticket goes to GiveTicket directly and hangs on a saved flag. Each timer has a handle and
 * is stopped before it is run again.
 */
#include "hangar/gacha/update_gacha_refresh_button_time.h"

#include "core/util/display_format.h"
#include "core/util/time_stamp.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "data/prefs/game_clock.h"
#include "economy/videos/video_rules.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "hangar/gacha/gacha_cicle.h"
#include "services/ads_analytics/ads/video_offer.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

// Keeps a spin from starting under the video's first frames.
constexpr double kSpinLock = 0.5;

// Read at each call rather than kept, so a changed setting counts from the next tick.
int FullStock() {
    return DataManager::Instance().maxRefreshGacha;
}

int SecondsPerVideo() {
    return DataManager::Instance().gachaRefreshDeltaSec;
}

}  // namespace

QM_REGISTER(UpdateGachaRefreshButtonTime);

void UpdateGachaRefreshButtonTime::Describe(Fields& fields) {
    fields.Require("gachaCicleController", gachaCicleController);
    fields.Add("gachaRefreshText", gachaRefreshText);
    fields.Add("gachaRefreshCooldownText", gachaRefreshCooldownText);
    fields.Require("costRefreshText", costRefreshText);
    fields.Require("costRefreshValue", costRefreshValue);
    fields.Require("freeTicketText", freeTicketText);
    fields.Require("popup1Ticket", popup1Ticket);
    fields.Require("watchVideoButton", watchVideoButton);
    fields.Require("fxWatchVideo", fxWatchVideo);
    fields.Require("imageOffWatchVide", imageOffWatchVide);
    fields.Require("gachaButton", gachaButton);
    fields.Operation("RefreshUpdate", &UpdateGachaRefreshButtonTime::RefreshUpdate);
    fields.Operation("DisplayGachaRefresh", &UpdateGachaRefreshButtonTime::DisplayGachaRefresh);
    fields.Operation("ViewAd", &UpdateGachaRefreshButtonTime::ViewAd);
    fields.Operation("OnclickFreeTicketDaily", &UpdateGachaRefreshButtonTime::OnclickFreeTicketDaily);
    fields.Operation("UpdateFree1TicketDailyGift", &UpdateGachaRefreshButtonTime::UpdateFree1TicketDailyGift);
}

// A lock that the screen was left under would otherwise hold the wheel still for good.
void UpdateGachaRefreshButtonTime::OnEnable() {
    gachaCicleController->watchVideo = false;
    gachaButton->SetInteractable(true);
    RefreshUpdate();
    costRefreshText->SetText(ToText(costRefreshValue.value));
    UpdateFree1TicketDailyGift();
}

// ---- The stock of videos

void UpdateGachaRefreshButtonTime::RefreshUpdate() {
    // Without the stop, each call would leave one more loop refilling and drawing the same stock.
    stockTimer.Stop();
    stockTimer = Run(StockTimer());
}

// Runs as long as the screen is open, even with a full stock: the wheel's refreshes draw on it too.
Routine UpdateGachaRefreshButtonTime::StockTimer() {
    for (;;) {
        const int stock = Saved::gachaRefresh();
        const int refilled =
            RefilledStock(stock, Saved::lastGachaRefreshTime.SecondsSince(), SecondsPerVideo(), FullStock());
        if (refilled > stock) Saved::gachaRefresh.Set(refilled);  // The rise starts the next window.
        // Drawn after the refill is saved, because the display reads the stock from the saved
        // values again.
        DisplayGachaRefresh();
        co_await RealSeconds(1);
    }
}

void UpdateGachaRefreshButtonTime::DisplayGachaRefresh() {
    // Both texts are optional, and without either one the button and its effects are left as they
    // are too.
    if (!gachaRefreshText || !gachaRefreshCooldownText) return;
    const int stock = Saved::gachaRefresh();
    imageOffWatchVide->SetActive(stock <= 0);
    fxWatchVideo->SetActive(stock > 0);
    watchVideoButton->SetInteractable(stock > 0);
    gachaRefreshText->SetText(ToText(std::max(stock, 0)));
    // Held at zero, since the window can run out up to a second before the loop sees it. With a
    // window of 600 seconds and 540 gone, 60 are left.
    const double left = std::max(0.0, SecondsPerVideo() - Saved::lastGachaRefreshTime.SecondsSince());
    gachaRefreshCooldownText->SetText(stock < FullStock() ? ToFullTimeString(left) : "");
}

void UpdateGachaRefreshButtonTime::ViewAd() {
    if (requestRunning || Saved::gachaRefresh() <= 0) return;
    // Set before the offer goes out, so a second tap stops at the check above. Both outcomes clear
    // it, paid in OnVideoPaid and unpaid in the lambda below.
    requestRunning = true;
    gachaCicleController->watchVideo = true;
    gachaButton->SetInteractable(false);
    // The lock ends on its own timer, whatever becomes of the video.
    After(RealSeconds(kSpinLock), [this] {
        gachaButton->SetInteractable(true);
        gachaCicleController->watchVideo = false;
    });
    OfferVideo({.position = RewardedPositionType::GachaScreen,
                .screen = "gacha_screen",
                .rewarded = {this, &UpdateGachaRefreshButtonTime::OnVideoPaid},
                .unpaid = {this, [this](OLV_ERROR_TYPE) { requestRunning = false; }}});
}

void UpdateGachaRefreshButtonTime::OnVideoPaid() {
    requestRunning = false;
    Saved::gachaRefresh.Set(Saved::gachaRefresh() - 1);
    // The stamp has to be new before the timer restarts: with the old one, time from before this
    // video would count towards the refill. A video taken from a part-filled stock therefore
    // begins a whole window again.
    Saved::lastGachaRefreshTime.SetToNow();
    RefreshUpdate();
    GiveTicket();
}

void UpdateGachaRefreshButtonTime::GiveTicket() {
    Saved::ticket.Add(1);
    gachaCicleController->AddNumberTicket();
    popup1Ticket->Show();
}

// ---- The free ticket of the day

void UpdateGachaRefreshButtonTime::OnclickFreeTicketDaily() {
    if (Saved::gachaDailyGift()) return;
    // The flag goes first, so another tap gives nothing. The timer must then be run again, because
    // its last run ended when it showed the ticket as free.
    Saved::gachaDailyGift.Set(true);
    GiveTicket();
    UpdateFree1TicketDailyGift();
}

void UpdateGachaRefreshButtonTime::UpdateFree1TicketDailyGift() {
    freeTicketTimer.Stop();
    freeTicketTimer = Run(FreeTicketTimer());
}

// Follows the flag rather than the clock alone, since the daily reset may clear it first.
Routine UpdateGachaRefreshButtonTime::FreeTicketTimer() {
    const double now = GameClock::LocalNow();
    // Fixed once, before the loop. Worked out anew on each pass, it would jump to the following
    // midnight and the time left would not run out. Ten seconds before midnight it is now plus
    // 10,000 milliseconds.
    const double midnight = now + DeltaSecondToNextDay(now) * kMillisPerSecond;
    while (Saved::gachaDailyGift()) {
        const double left = DeltaSecond(midnight, GameClock::LocalNow());
        if (left <= 0) {
            Saved::gachaDailyGift.Set(false);
            break;
        }
        freeTicketText->SetText(ToFullTimeString(left));
        co_await RealSeconds(1);
    }
    // Reached at once when the flag is already clear, so an unclaimed ticket shows no countdown.
    freeTicketText->SetText(ToUpper(Localize("free")));
}

}  // namespace qm
