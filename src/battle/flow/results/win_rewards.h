// What a campaign win pays, beside its first-clear gift.
#pragma once

#include "battle/flow/results/result_popup.h"

namespace qm {

class BoxGift;

// With the gold pre-item and the selected plane's skills. A repeated clear pays a third.
int LevelGold(int levelIndex, int collectedGold, bool firstClear);

// The box that the level may drop in that difficulty, if it does this time; its device has been rolled.
Ref<BoxGift> DrawCampaignBox(int levelIndex, int difficulty);

// For the selected level and difficulty, the gold first. `firstWeapon` is what the tutorial hands out.
Gifts GetCurrentLevelGifts(const BattleResult& result, bool firstClear, Ref<Giftable> firstWeapon);

}  // namespace qm
