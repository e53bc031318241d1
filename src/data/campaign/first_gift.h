#pragma once

#include "data/rewards/gifts.h"

namespace qm {

// The reward for clearing a level in a difficulty for the first time. Any of the four may be absent.
struct FirstGift {
    Ref<MoneyGift> coinGift;
    Ref<MoneyGift> gemGift;
    Ref<BoxGift> boxGift;
    Ref<PlaneCardGift> cardGift;

    // Those that are present, in the order above.
    Gifts All() const;
};

namespace PlayerPrefsManager {

// A difficulty of -1 means the selected one.
FirstGift GetFirstGifts(int levelIndex, int difficultyIndex = -1);
int GetFirstGiftGoldNumber(int levelIndex, int difficulty);
int GetFirstGiftGemNumber(int difficulty);
RewardBoxType GetFirstGiftBoxtype(int levelIndex);

}  // namespace PlayerPrefsManager
}  // namespace qm
