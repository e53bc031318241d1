/*
 * Tracks, describes and pays the quests of the day. Progress lives in a stored counter named after
 * the quest's type, and the claim in a flag named after the quest. A claim sets the flag, works
 * out the gifts for the player's present progress, applies them and hands back the same list for
 * display. Quests of one type share their counter, so resetting one of them clears the count for
 * the others too.
 */
#include "data/live/daily_quest.h"

#include "data/constants.h"
#include "data/player_prefs_manager.h"
#include "data/rewards/gifts.h"
#include "engine/text/localization.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

// What quests pay at some stage of the campaign.
struct PayBand {
    int goldFactor;
    int diamonds;
};

// Each bound belongs to the band above it: level 29 still pays by 360 and 10, level 30 by 500 and
// 20, and level 60 by 700 and 30.
PayBand BandAt(int maxLevel) {
    if (maxLevel < 30) return {360, 10};
    if (maxLevel < 60) return {500, 20};
    return {700, 30};
}

// The two map-bound counters share the terms of the plain ones, and description adds the place. A
// counter without a term here, such as DailyMaxCombo, gives an empty text.
std::string_view DescriptionTerm(DailyQuestCounter type) {
    using enum DailyQuestCounter;
    switch (type) {
        case DailyKilledEnemy:
        case DailyKilledEnemyInMapX: return "Achievement/achievement_kill";
        case DailyKilledBoss: return "Achievement/achievement_kill_boss";
        case DailyPassedEasyStage: return "Achievement/achievement_pass_easy";
        case DailyPassedNormalStage: return "Achievement/achievement_pass_normal";
        case DailyPassedHardStage: return "Achievement/achievement_pass_hard";
        case DailyClearMap:
        case DailyClearMapX: return "Achievement/achievement_clear_map";
        case DailyUseSupportItem: return "Achievement/achievement_use_support_item";
        case DailyFusionItem: return "Achievement/achievement_fusion_count";
        case DailyPurchaseItem: return "Achievement/achievement_purchase_item";
        case DailySpentGold: return "Achievement/achievement_spend_gold";
        case DailyGotEquipment: return "Achievement/achievement_get_equipment";
        case DailyUpgradePlane: return "Achievement/achievement_upgrade_aircraft";
        case DailyUpgradePet: return "Achievement/achievement_upgrade_pet";
        case DailyPlayEndless: return "Achievement/achievement_play_endless";
        case DailyCompleteQuestDaily: return "Quest/completed all daily quest";
        default: return {};
    }
}

}  // namespace

QM_REGISTER(DailyQuest);

void DailyQuest::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Require("title", title);
    fields.Require("type", type);
    fields.Add("activationRule", activationRule);
    fields.Require("activationValue", activationValue);
    fields.Require("giftBox", giftBox);
}

bool DailyQuest::rewarded() const {
    // Two quests with one name would share a claim, and a renamed quest loses the one it had.
    return Saved::GetBoolValue(name);
}

void DailyQuest::SetRewarded(bool rewarded) {
    Saved::SetBoolValue(name, rewarded);
}

int DailyQuest::value() const {
    return Saved::GetIntValue(ToString(type));
}

std::string DailyQuest::description() const {
    const std::string_view term = DescriptionTerm(type);
    if (term.empty()) return {};
    const std::string text = Localize(term, {{Constants::kLocalizeAchiveValue, activationValue}});
    // The stage is stored from 0 and shown from 1: a stored 4 reads as "(MAP 5)".
    const int stage = Saved::dailyQuestStageRandom() + 1;
    if (type == DailyQuestCounter::DailyClearMapX) return text + Format(" (MAP {0})", stage);
    if (type == DailyQuestCounter::DailyKilledEnemyInMapX) return text + Format(" IN STAGE {0}", stage);
    return text;
}

int DailyQuest::weight() const {
    // Tested first because CanReward is false for a claimed quest as well, which would then weigh
    // 0 and sort among the unfinished ones.
    if (rewarded()) return kWeightClaimed;
    return CanReward() ? kWeightClaimable : 0;
}

bool DailyQuest::CanReward() const {
    return !rewarded() && Meets(value(), activationRule, activationValue);
}

Gifts DailyQuest::ScaledGifts() const {
    using enum GameCurrencyType;
    const PayBand band = BandAt(Saved::playerMaxLevel());
    Gifts gifts;
    for (const Ref<Giftable> gift : giftBox) {
        const auto money = gift.As<MoneyGift>();
        // Gifts other than money, and energy, are paid as the quest states them, whatever the
        // band.
        if (!money || money->reward.type == Energy) {
            gifts.push_back(gift);
        } else if (money->reward.type == Gold) {
            // For gold the quest's value is a multiplier: 2 pays 720 below level 30 and 1400 from
            // level 60. The multiplication saturates, so a huge value stops at the limit instead
            // of overflowing.
            gifts.push_back(MoneyGift::Make(Gold, SaturatingMultiply(money->reward.value, band.goldFactor)));
        } else if (money->reward.type == Diamond) {
            // The amount comes from the band alone; the quest's own figure only marks that
            // diamonds are paid.
            gifts.push_back(MoneyGift::Make(Diamond, band.diamonds));
        }
    }
    return gifts;
}

Gifts DailyQuest::Reward() {
    // Set before anything is paid, so that a gift that raises part way cannot be claimed again.
    SetRewarded(true);
    // Worked out once, before the first gift is applied, so the list returned is the one paid even
    // if a gift moves the player into another band.
    const Gifts gifts = ScaledGifts();
    for (const Ref<Giftable> gift : gifts) gift->Apply();
    return gifts;
}

void DailyQuest::Reset() {
    SetRewarded(false);
    Saved::SetIntValue(ToString(type), 0);
}

}  // namespace qm
