// What a roll of the dice wins on the wheel and in the card row.
#pragma once

#include <optional>
#include <span>

#include "data/offers/gacha_group.h"

namespace qm {

inline constexpr int kWheelRolls = 100;
inline constexpr int kCardRowRolls = 10'000;

// Groups that have no rewards left drop out, and leave the highest rolls without a slot.
std::optional<int> WheelSlotFor(std::span<const Ref<GachaGroup>> groups, int roll);
// What a slot pays: a pre-battle item turns into any of the four, and premium doubles the prize.
Gifts WheelPrize(Ref<Giftable> shown, bool isPremium);

// `ratios` are percentages with two decimals. The rolls that they leave over go to one fixed reward.
int CardRowRewardFor(std::span<const float> ratios, int roll);

}  // namespace qm
