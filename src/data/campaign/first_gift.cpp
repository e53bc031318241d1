/*
 * Works out what the first clear of a campaign level pays. GetFirstGifts fills the gifts one by
 * one: gold by a formula, gems on boss levels, then a card from the data table or, on Hard, a box
 * by level number. All turns the result into a plain list. Level indexes start at 0, while the box
 * lists hold level numbers, which start at 1.
 */
#include "data/campaign/first_gift.h"

#include <algorithm>
#include <array>

#include "data/data_manager.h"
#include "data/player_prefs_manager.h"

namespace qm {
namespace {

constexpr int kHard = static_cast<int>(LevelDiff::Hard);
constexpr int kLevelsPerExtraCard = 10;

struct FirstClearPay {
    int gold;
    int goldPerLevel;
    int gems;
};
// One row for each difficulty, indexed by its number, so the rows must keep the order of the
// difficulties.
constexpr std::array<FirstClearPay, kDifficultyCount> kPay{{{100, 20, 3}, {150, 30, 4}, {300, 60, 6}}};

// By level number; every other level has an Uncommon box.
constexpr std::array kCommonBoxLevels{1,  3,  6,  8,  11, 13, 16, 18, 21, 23, 26,
                                      28, 31, 33, 36, 38, 41, 43, 46, 48, 52};
constexpr std::array kRareBoxLevels{5,  10, 15, 20, 25, 30, 35, 40, 45, 50, 54, 57, 59, 62, 64,
                                    67, 69, 72, 74, 77, 79, 82, 84, 87, 89, 92, 94, 97, 99};
// No level stands in two of the three lists, so the order in which they are searched does not
// matter.
constexpr std::array kEpicBoxLevels{55, 60, 65, 70, 75, 80, 85, 90, 95, 100};

bool IsDifficulty(int difficulty) {
    return difficulty >= 0 && difficulty < kDifficultyCount;
}

// Gives null both for a level past the end of the table and for a row without this difficulty. The
// index must not be negative.
Ref<PlaneCardGift> TableCard(int levelIndex, int difficulty) {
    const std::vector<FirstGiftCards>& table = DataManager::Instance().firstGiftCard;
    if (levelIndex >= Count(table)) return nullptr;
    const Ref<PlaneCardGift>* card = table.at(levelIndex).Find(static_cast<LevelDifficult>(difficulty));
    return card ? *card : nullptr;
}

}  // namespace

Gifts FirstGift::All() const {
    Gifts gifts{coinGift, gemGift, boxGift, cardGift};
    std::erase_if(gifts, [](Ref<Giftable> gift) { return !gift; });
    return gifts;
}

FirstGift PlayerPrefsManager::GetFirstGifts(int levelIndex, int difficultyIndex) {
    const int difficulty = difficultyIndex == -1 ? selectedLevelDifficulty() : difficultyIndex;
    // Boss levels are counted by number, hence the 1 added to the index.
    const bool isBossLevel = (levelIndex + 1) % kLevelsPerMapBoss == 0;

    FirstGift gift;
    gift.coinGift = MoneyGift::Make(GameCurrencyType::Gold, GetFirstGiftGoldNumber(levelIndex, difficulty));
    if (isBossLevel)
        gift.gemGift = MoneyGift::Make(GameCurrencyType::Diamond, GetFirstGiftGemNumber(difficulty));
    // Difficulties other than Hard end here, with no box.
    if (difficulty != kHard) {
        gift.cardGift = TableCard(levelIndex, difficulty);
        return gift;
    }
    gift.boxGift = BoxGift::Make(GetFirstGiftBoxtype(levelIndex));
    if (isBossLevel) {
        // Integer division adds one for every ten levels: index 9 gives 1, index 10 gives 2 and
        // index 29 gives 3.
        gift.cardGift =
            PlaneCardGift::Make(CardType::Mutil, GiftPlaneType::Multi, levelIndex / kLevelsPerExtraCard + 1);
    }
    return gift;
}

int PlayerPrefsManager::GetFirstGiftGoldNumber(int levelIndex, int difficulty) {
    // Row 1 at index 9 pays 150 + 30 * 9 = 420. An unknown difficulty pays 0, whereas the gems
    // below fall back to row 0.
    return IsDifficulty(difficulty) ? kPay[difficulty].gold + kPay[difficulty].goldPerLevel * levelIndex : 0;
}

int PlayerPrefsManager::GetFirstGiftGemNumber(int difficulty) {
    return kPay[IsDifficulty(difficulty) ? difficulty : 0].gems;
}

RewardBoxType PlayerPrefsManager::GetFirstGiftBoxtype(int levelIndex) {
    const auto lists = [&](const auto& levels) { return std::ranges::count(levels, levelIndex + 1) > 0; };
    if (lists(kCommonBoxLevels)) return RewardBoxType::Common;
    if (lists(kRareBoxLevels)) return RewardBoxType::Rare;
    return lists(kEpicBoxLevels) ? RewardBoxType::Epic : RewardBoxType::Uncommon;
}

}  // namespace qm
