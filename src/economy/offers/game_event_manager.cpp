/*
 * Answers how long the timed offers have left, from saved purchases and from the special packs'
 * start stamps. CheckSpecialPack first lets SpecialIAPPackManager refresh its counters and reopen
 * repeat packs, then picks a pack and starts its clock if needed. CheckSpecialPackTime follows one
 * pack by its place in the list and closes it when its time is up. The choice lives in the
 * instance, while stamps, bought marks and the current pack's id belong to the packs and the
 * player's saved data.
 */
#include "economy/offers/game_event_manager.h"

#include <limits>

#include "core/util/time_stamp.h"
#include "data/data_manager.h"
#include "data/offers/special_iap_pack.h"
#include "data/player_prefs_manager.h"
#include "economy/offers/special_iap_pack_manager.h"
#include "platform/clock.h"

namespace qm {
namespace {

// Seconds from now to the end of the pack's time on offer. A pack never stamped lies in 1970, long gone.
double SecondsLeft(const SpecialIAPPack& pack) {
    // A pack stamped at 12:00 with a vanishedTime of 90 has 1800 seconds left at 13:00, and -1800
    // at 14:00.
    const double end = AddMinutes(pack.startCountDownTime(), pack.vanishedTime);
    return DeltaSecond(end, Clock::LocalNow());
}

}  // namespace

QM_REGISTER(GameEvent);
QM_REGISTER(GameEventManager);

void GameEvent::Describe(Fields& fields) {
    fields.Add("duration", duration);
    fields.Add("packId", packId);
}

void GameEventManager::Describe(Fields& fields) {
    fields.Add("starterDiscount", starterDiscount);
    fields.Add("navi", navi);
}

void GameEventManager::OnCreate() {
    // A later copy takes its whole node with it, and must leave before it replaces Instance.
    if (Instance) return Destroy(node);
    Instance = this;
    Scenes::KeepAcrossLoads(node);
}

double GameEventManager::CheckStarterPack() {
    return PlayerPrefsManager::starterPack() ? NOT_AVAILABLE : std::numeric_limits<double>::max();
}

double GameEventManager::CheckStarterPackDiscount() {
    // The 1 is a fixed value, not a running time: it keeps StarterDiscountCountDown from hiding
    // its host while the pack is untaken.
    return PlayerPrefsManager::vipPack() ? NOT_AVAILABLE : 1;
}

double GameEventManager::CheckNaviPack() {
    return NOT_AVAILABLE;
}

double GameEventManager::CheckSpecialPack() {
    const Ref<SpecialIAPPackManager> manager = SpecialIAPPackManager::Instance();
    manager->CheckNotHavePackage();
    // Runs before the list is read, so a repeat pack whose loop is over can be stamped and offered
    // again in this same call.
    manager->ResetSpecialPackTime();
    const std::vector<Ref<SpecialIAPPack>>& packs = DataManager::Instance().specialIAPPacks;
    for (int i = 0; i < Count(packs); ++i) {
        SpecialIAPPack& pack = *packs[i];
        if (!pack.CanShowGiftBox()) continue;
        // The pack's clock starts when it is first found showable here, so a vanishedTime of 60
        // then leaves about 3600 seconds.
        if (pack.startCountDownTime() == NOT_AVAILABLE) pack.SetStartCountDownTime(Clock::LocalNow());
        const double left = SecondsLeft(pack);
        if (left <= 0) return NOT_AVAILABLE;
        currentSpecialPack = packs[i];
        currentSpecialPackID = i;
        return left;
    }
    return NOT_AVAILABLE;
}

double GameEventManager::CheckSpecialPackTime(int value) {
    SpecialIAPPackManager::Instance()->CheckNotHavePackage();
    const std::vector<Ref<SpecialIAPPack>>& packs = DataManager::Instance().specialIAPPacks;
    // A stored place that the list no longer has names no pack.
    if (value < 0 || value >= Count(packs)) {
        PlayerPrefsManager::CurrentSpecialPackId.Set(NOT_AVAILABLE);
        return NOT_AVAILABLE;
    }
    SpecialIAPPack& pack = *packs[value];
    if (pack.hasBought()) {
        pack.SetHasBought(true);
        PlayerPrefsManager::CurrentSpecialPackId.Set(NOT_AVAILABLE);
        return NOT_AVAILABLE;
    }
    const double left = SecondsLeft(pack);
    if (left <= 0) {
        PlayerPrefsManager::CurrentSpecialPackId.Set(NOT_AVAILABLE);
        // Marking the pack as bought closes it for good, unless it repeats and
        // ResetSpecialPackTime reopens it.
        pack.SetHasBought(true);
    }
    return left;
}

}  // namespace qm
