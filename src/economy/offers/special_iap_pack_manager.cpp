/*
 * Prepares the saved state that special packs depend on. CheckNotHavePackage writes two counters,
 * one for a plane suited to the player's level and one for pets, where -1 means already owned.
 * ResetSpecialPackTime separately reopens repeat packs whose loop has passed.
 */
#include "economy/offers/special_iap_pack_manager.h"

#include "core/util/time_stamp.h"
#include "data/data_manager.h"
#include "data/offers/special_iap_pack.h"
#include "data/player_prefs_manager.h"
#include "platform/clock.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

constexpr int kNotStamped = -1;
constexpr int kOwned = -1;
constexpr int kPetCount = 7;
// The plane to offer while the player is on the early levels.
constexpr int kEarlyPlane = 2;
constexpr int kMiddlePlane = 3;
constexpr int kEarlyLevelsEnd = 13;
constexpr int kMiddleLevelsEnd = 15;

}  // namespace

QM_REGISTER(SpecialIAPPackManager);

void SpecialIAPPackManager::CheckNotHavePackage() {
    const int level = Saved::playerMaxLevel();
    // Levels up to 12 look at plane 2, and 13 and 14 at plane 3. From 15 on the plane counter
    // keeps its last value.
    if (level < kEarlyLevelsEnd) {
        CheckPlaneStatus(kEarlyPlane);
    } else if (level < kMiddleLevelsEnd) {
        CheckPlaneStatus(kMiddlePlane);
    }
    checkPetBoughtStatus();
}

void SpecialIAPPackManager::CheckPlaneStatus(int planeIndex) {
    const bool owned = Saved::planeState(planeIndex) != 0;
    // The counter carries the index of the missing plane itself, not a plain yes.
    Saved::SetIntValue(Saved::SecondRuleKey(SpecialPackCounter::NotGotPlane), owned ? kOwned : planeIndex);
}

void SpecialIAPPackManager::checkPetBoughtStatus() {
    const std::string counter = Saved::SecondRuleKey(SpecialPackCounter::NotGotAnyPet);
    for (int pet = 0; pet < kPetCount; ++pet) {
        // One pet in state 1 settles it: the -1 replaces the 1 written for the pets before it, and
        // the search ends.
        if (Saved::petState(pet) == 1) return Saved::SetIntValue(counter, kOwned);
        Saved::SetIntValue(counter, 1);
    }
}

void SpecialIAPPackManager::ResetSpecialPackTime() {
    for (const Ref<SpecialIAPPack> pack : DataManager::Instance().specialIAPPacks) {
        const double start = pack->startCountDownTime();
        if (!pack->isRepeat || start == kNotStamped) continue;
        // With a loopTime of 24, a pack stamped at 09:00 is reopened from 09:00 the next day.
        if (DeltaHour(Clock::LocalNow(), start) < pack->loopTime) continue;
        // The stamp and the bought mark go together: without the stamp cleared the old time would
        // still count as run out, and with the mark kept the pack would stay bought.
        pack->ClearStartCountDownTime();
        pack->SetHasBought(false);
    }
}

}  // namespace qm
