/*
 * Works out the gifts for a won level. GetCurrentLevelGifts puts LevelGold first, adds the other
 * collected currencies, may add one extra drawn from the database, and ends with a tutorial weapon
 * or a box from DrawCampaignBox. It only builds the list; applying it is left to the caller.
 */
#include "battle/flow/results/win_rewards.h"

#include <cmath>

#include "battle/player/skills/tier_skills.h"
#include "data/data_manager.h"
#include "data/planes/player_plane.h"
#include "data/player_prefs_manager.h"
#include "data/rewards/gifts.h"
#include "engine/base/random.h"

namespace qm {
namespace {

using namespace PlayerPrefsManager;

constexpr int kBaseGold = 50;
constexpr int kRepeatDivisor = 3;
// The rows of the database's `campaignGifts`.
constexpr int kBoxRows = 5;
constexpr int kFirstExtraRow = 15;
constexpr int kExtraRows = 4;

bool Chance(int percent) {
    return Random::Int(1, 100) <= percent;
}

int SkillGold(int amount) {
    const int plane = selectedAirplane();
    int bonus = 0;
    // Tiers up to and including the index add up, each bonus taken from the same base; an index
    // below zero gives none.
    for (int tier = 0; tier <= GetIndexSkill(plane); ++tier) {
        const Skill& row = DataManager::Instance().playerPlanes.at(plane)->skillArray.at(tier);
        if (const Ref<SkillUpBase> skill = row.skillTier->Get<SkillUpBase>())
            bonus += ToInt(skill->goldBonus * amount);
    }
    return bonus;
}

bool Covers(const CampaignBoxGift& box, int levelNumber, LevelDiff difficulty) {
    const int* first = box.dropFrom.Find(difficulty);
    const int* last = box.dropTo.Find(difficulty);
    // Both ends are included, and a difficulty missing from either map is not covered.
    return first && last && *first <= levelNumber && levelNumber <= *last;
}

}  // namespace

int LevelGold(int levelIndex, int collectedGold, bool firstClear) {
    const int plain = ToInt(kBaseGold * std::sqrt(levelIndex + 2.0f) + kBaseGold) + collectedGold;
    // Both bonuses are taken from `plain`, so they do not multiply. Index 2 with 30 collected
    // gives 50 * 2 + 50 + 30 = 180; a pre-item of 50 percent makes it 270 without skills, and a
    // repeat pays 90.
    const int amount = plain + ToInt(appliedPreItemGold() / 100.0f * plain) + SkillGold(plain);
    return firstClear ? amount : amount / kRepeatDivisor;
}

Ref<BoxGift> DrawCampaignBox(int levelIndex, int difficulty) {
    for (int i = 0; i < kBoxRows; ++i) {
        const CampaignGifts& row = DataManager::Instance().campaignGifts.at(i);
        const Ref<CampaignBoxGift> box = row.gift.As<CampaignBoxGift>();
        if (!box || !Covers(*box, levelIndex + 1, static_cast<LevelDiff>(difficulty))) continue;
        // Only the first row that covers the level is rolled; if it fails, later rows get no try.
        if (!Chance(row.percent * (appliedPreItemDrop() + 1))) break;
        box->reward.GenerateGiftDevice();
        return box;
    }
    return nullptr;
}

Gifts GetCurrentLevelGifts(const BattleResult& result, bool firstClear, Ref<Giftable> firstWeapon) {
    constexpr GameCurrencyType kGold = GameCurrencyType::Gold;
    // The result must hold an entry for gold, even when none was collected.
    Gifts gifts{
        MoneyGift::Make(kGold, LevelGold(selectedLevel(), result.currencyCollect.at(kGold), firstClear))};
    for (const auto& [type, amount] : result.currencyCollect) {
        if (type != kGold) gifts.push_back(MoneyGift::Make(type, amount));
    }
    const CampaignGifts& extra =
        DataManager::Instance().campaignGifts.at(kFirstExtraRow + Random::Int(0, kExtraRows));
    if (Chance(extra.percent)) gifts.push_back(extra.gift);

    if (isTutorial()) {
        // The two steps after which the tutorial has the player fit a weapon, and fuse it.
        if (tutorialProgress() == 1 || tutorialProgress() == 34) gifts.push_back(firstWeapon);
    } else if (const Ref<BoxGift> box = DrawCampaignBox(selectedLevel(), selectedLevelDifficulty())) {
        gifts.push_back(box);
    }
    return gifts;
}

}  // namespace qm
