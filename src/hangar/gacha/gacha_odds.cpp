/*
 * Finds the winner of a roll by taking each weight off it in turn: the entry that brings it below
 * 0 wins.
 */
#include "hangar/gacha/gacha_odds.h"

#include <array>

#include "data/rewards/gifts.h"
#include "engine/base/random.h"

namespace qm {
namespace {

constexpr int kFallbackReward = 10;
constexpr float kRollsPerPercent = kCardRowRolls / 100;
constexpr std::array kWheelPreItems{PreItemType::Damange, PreItemType::DropItem, PreItemType::Gold,
                                    PreItemType::Health};

}  // namespace

std::optional<int> WheelSlotFor(std::span<const Ref<GachaGroup>> groups, int roll) {
    for (int i = 0; i < Count(groups); ++i) {
        // With rates 30, 50 and 20 and the first group used up, roll 60 falls to 10 and then -10,
        // so slot 2 wins. Roll 75 ends at 5 and wins none.
        if (groups[i]->canreward()) roll -= ToInt(groups[i]->groupRateReward);
        if (roll < 0) return i;
    }
    return std::nullopt;
}

Gifts WheelPrize(Ref<Giftable> shown, bool isPremium) {
    Ref<Giftable> prize = shown;
    if (const auto items = shown.As<PreItemGift>())
        prize = PreItemGift::Make(Random::Pick(kWheelPreItems), items->amount);
    // The item is picked once, so premium gives two of the same.
    return Gifts(isPremium ? 2 : 1, prize);
}

int CardRowRewardFor(std::span<const float> ratios, int roll) {
    for (int i = 0; i < Count(ratios); ++i) {
        // Ratios of 1.5 and 0.25 take 150 and 25 rolls, so roll 160 wins entry 1.
        roll -= ToInt(ratios[i] * kRollsPerPercent);
        if (roll < 0) return i;
    }
    return kFallbackReward;
}

}  // namespace qm
