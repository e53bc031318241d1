/*
 * Runs the card of a daily-paying pack through its stages: on offer, counting down, gone. Refresh
 * chooses the stage from the saved purchase time and reward count and, for an unfinished monthly
 * pack, starts the CountDown routine, which redraws the card each second and records the end of
 * the period itself.
 */
#include "economy/packs/pack30day_popup.h"

#include "core/util/time_stamp.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "data/prefs/game_clock.h"
#include "economy/packs/pack_period.h"
#include "engine/ui/text.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

// Days taken past the last day, which ends a pack's daily shares.
constexpr int kFinished = 31;

bool IsMonthly(IAPPackName pack) {
    return pack == IAPPackName::AirBornePack || pack == IAPPackName::GeneralPack ||
           pack == IAPPackName::MarshalPack;
}

}  // namespace

QM_REGISTER(Pack30dayPopup);

void Pack30dayPopup::Describe(Fields& fields) {
    fields.Require("iapPackName", iapPackName);
    fields.Add("timeEndPack", timeEndPack);
    fields.Add("buttonIap", buttonIap);
    fields.Operation("UpdateView", &Pack30dayPopup::UpdateView);
    // Every card may be offered: the answers leave room for rules that withhold one.
    fields.Operation("CheckAirmanPack", [] { return true; });
    fields.Operation("CheckAirbornePack", [] { return true; });
    fields.Operation("CheckGeneralPack", [] { return true; });
    fields.Operation("CheckMarshalPack", [] { return true; });
}

void Pack30dayPopup::Refresh() {
    // Turned on first because an earlier countdown may have hidden it; the countdown hides it
    // again if the pack is running.
    if (buttonIap) buttonIap->SetActive(true);
    if (iapPackName == IAPPackName::AirmanPack) return node->SetActive(!Saved::airmanPackAlreadyBuy());
    if (!IsMonthly(iapPackName)) return;
    // A count of -1 removes the card only with a purchase time on record; a pack never bought
    // stays on offer.
    const bool isFinished = Saved::GetTimeBuyPack(iapPackName) != TimeKey::kNever &&
                            Saved::GetTimesCountTakeReward(iapPackName) == -1;
    if (isFinished) return node->SetActive(false);
    UpdateView();
}

void Pack30dayPopup::UpdateView() {
    // Without the stop, each Refresh would add another routine working on the same card.
    countDown.Stop();
    countDown = Run(CountDown());
}

Routine Pack30dayPopup::CountDown() {
    const double period = DataManager::Instance().premiumDeltaSec;
    // Count and start are read again on each pass, so a change in the saved data shows within
    // about a second.
    while (Saved::GetTimesCountTakeReward(iapPackName) != -1) {
        const double start = Saved::GetTimeBuyPack(iapPackName);
        if (DeltaSecond(GameClock::LocalNow(), start) >= period) {
            Saved::videoCount[ToString(iapPackName)].Set(kFinished);
            node->SetActive(false);
            co_return;
        }
        if (buttonIap) buttonIap->SetActive(false);
        if (timeEndPack) {
            timeEndPack->node->Parent()->SetActive(true);
            timeEndPack->SetText(PeriodLeftText(start, GameClock::LocalNow(), period));
        }
        co_await RealSeconds(1);
    }
}

}  // namespace qm
