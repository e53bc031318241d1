/*
 * Holds the limits, cooldowns and reward tables of the rewarded videos. The draws and sums are
 * pure functions of their arguments, while the overloads that take a slot type read the settings
 * from DataManager and the history from PlayerPrefsManager before handing over to the pure
 * SlotState.
 */
#include "economy/videos/video_rules.h"

#include <algorithm>
#include <array>

#include "core/util/time_stamp.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "data/prefs/game_clock.h"
#include "engine/base/math.h"

namespace qm {
namespace {

// Pointers to members rather than copies, so each lookup reads the present setting from the
// DataManager instance.
struct SlotTuning {
    int DataManager::*dailyLimit;
    int DataManager::*cooldown;
};

// In the order of ShopVideoType.
constexpr std::array<SlotTuning, 4> kSlots{{
    {&DataManager::goldVideoMaxDaily, &DataManager::goldVideoDeltaTime},
    {&DataManager::gemVideoMaxDaily, &DataManager::gemVideoDeltaTime},
    {&DataManager::cardVideoMaxDaily, &DataManager::cardVideoDeltaTime},
    {&DataManager::boxVideoMaxDaily, &DataManager::boxVideoDeltaTime},
}};

// A negative value becomes a huge size_t in the cast, so the one comparison rejects values on both
// sides of the table.
const SlotTuning* TuningOf(ShopVideoType type) {
    const auto slot = static_cast<size_t>(type);
    return slot < kSlots.size() ? &kSlots[slot] : nullptr;
}

// The first value whose bound the roll stays below; the last value takes the rest.
template <class T, size_t N>
T ByRoll(int roll, const std::array<int, N - 1>& bounds, const std::array<T, N>& values) {
    // Bounds must ascend, and each is exclusive: with bounds 5 and 15, a roll of 4 takes the first
    // value and 5 the second. There is one value more than there are bounds.
    for (size_t i = 0; i < bounds.size(); ++i)
        if (roll < bounds[i]) return values[i];
    return values.back();
}

}  // namespace

int MaxTimeWatchVideo(ShopVideoType type) {
    const SlotTuning* slot = TuningOf(type);
    return slot ? DataManager::Instance().*(slot->dailyLimit) : 0;
}

int DeltaTimeReset(ShopVideoType type) {
    const SlotTuning* slot = TuningOf(type);
    return slot ? DataManager::Instance().*(slot->cooldown) : 0;
}

VideoSlotState SlotState(int watchedToday, int dailyLimit, double secondsSinceLast, int cooldown) {
    // The limit is tested first, so a slot that is both used up and cooling counts as Full. A type
    // outside the table has a limit of 0 and is therefore Full too.
    if (watchedToday >= dailyLimit) return VideoSlotState::Full;
    return secondsSinceLast >= cooldown ? VideoSlotState::Ready : VideoSlotState::Cooling;
}

double SecondsSinceLastVideo(ShopVideoType type) {
    // A last video dated later than the present clock counts as zero seconds ago, so the remaining
    // wait never exceeds the full cooldown.
    return std::max(0.0,
                    DeltaSecond(GameClock::LocalNow(), PlayerPrefsManager::GetLastTimeWatchVideoShop(type)));
}

VideoSlotState SlotState(ShopVideoType type) {
    return SlotState(PlayerPrefsManager::GetTimesWatchVideoShop(type), MaxTimeWatchVideo(type),
                     SecondsSinceLastVideo(type), DeltaTimeReset(type));
}

int GetGoldReward(int roll) {
    // Of the rolls 0 to 99, five give 5, ten give 4, fifteen give 3, thirty give 2 and forty give
    // 1; the caller multiplies by 1000.
    return ByRoll<int, 5>(roll, {5, 15, 30, 60}, {5, 4, 3, 2, 1});
}

int GetGemReward(int roll) {
    return ByRoll<int, 5>(roll, {5, 15, 30, 60}, {10, 9, 8, 7, 6});
}

GiftPlaneType GetTypeCardReward(int roll) {
    using enum GiftPlaneType;
    // The gaps between bounds are the chances: 10, 10, 15, 15 and 25 in a hundred, with the
    // remaining 25 going to Flare.
    return ByRoll<GiftPlaneType, 6>(roll, {10, 20, 35, 50, 75},
                                    {Raven, NovaEagle, Destroyer, Aurora, Dazzle, Flare});
}

int GetCardValueReward(int roll) {
    // Only roll 0 gives three cards; 1 to 9 give two, and the other ninety give one.
    return ByRoll<int, 3>(roll, {1, 10}, {3, 2, 1});
}

int FreeGiftVideoGold(int videoOfTheDay) {
    constexpr int kFirst = 1000;
    constexpr int kStep = 500;
    if (videoOfTheDay < 1 || videoOfTheDay > kFreeGiftVideosPerDay) return 0;
    // The first video pays 1000, the second 1500 and the fifth 3000.
    return kFirst + (videoOfTheDay - 1) * kStep;
}

int RefilledStock(int stock, double elapsed, int secondsPerVideo, int fullStock) {
    // Also guards the division below against a window of zero seconds.
    if (stock >= fullStock || secondsPerVideo <= 0 || elapsed < secondsPerVideo) return stock;
    const double windows = std::floor(elapsed / secondsPerVideo);
    // The cap is applied while the number is still a double, so a very long absence cannot
    // overflow the int. With stock 1 of 3, windows of 1200 seconds and 3700 elapsed, three windows
    // have passed but two videos are added.
    return stock + static_cast<int>(std::min<double>(fullStock - stock, windows));
}

}  // namespace qm
