/*
 * Runs the endless mode's menu from saved values: it draws them, and the player's actions change
 * them and redraw. The count of rewards already taken and the count that Endless::UnlockedRewards
 * allows decide together what can be claimed. Skills are bought as flags in a saved list, which
 * the battle scene reads and later clears. A start passes an energy check before the scene is
 * loaded.
 */
#include "battle/flow/endless/endless_menu.h"

#include "battle/flow/endless/endless_rules.h"
#include "core/popups/gift_popup.h"
#include "core/scenes/scene_controller.h"
#include "core/widgets/daily_gift_item.h"
#include "core/widgets/my_button.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "engine/prelude.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "hangar/widgets/spending.h"
#include "shell/menu/top_panel.h"

namespace qm {
namespace {

using namespace PlayerPrefsManager;

struct Skill {
    std::string_view item;
    ChallengeMenu::SkillName name;
    std::string_view description;
};
// A row's position is the skill's number. It also indexes the saved endlessSkill flags and
// skillCost, so the orders must agree; the battle scene reads flag 0 as the teleport.
constexpr std::array<Skill, ChallengeMenu::kSkillCount> kSkills{{
    {"teleport", {"Main Menu/teleport"}, "Main Menu/begin at highest phase"},
    {"shield", {"shield", true}, "Main Menu/summon a shield"},
    {"missiles", {"Main Menu/missiles"}, "Main Menu/summon missiles to destroy enemy"},
}};

GameCurrency EntryCost() {
    return {GameCurrencyType::Energy, HasUnlimitedEnergy() ? 0 : DataManager::Instance().energyCostEndless};
}

// Rewards are taken strictly in order. With 160 points three thresholds are reached (30, 100 and
// 150); if two rewards have been taken, index 2 is claimable, while 0 and 1 are gone and 3 is
// still locked.
bool IsClaimable(int reward) {
    return reward == endlessRewardedItem() &&
           reward < Endless::UnlockedRewards(endlessHighestPoint(), endlessDone());
}

}  // namespace

QM_REGISTER(EndlessMenu);

void EndlessMenu::Describe(Fields& fields) {
    ChallengeMenu::Describe(fields);
    fields.Require("itemUI", itemUI);
    fields.Require("itemPoints", itemPoints);
    fields.Require("itemGiftTable", itemGiftTable);
    fields.Require("boxLock", boxLock);
    fields.Require("boxUnlock", boxUnlock);
    fields.Require("resetTimeText", resetTimeText);
    fields.Require("highestWaveText", highestWaveText);
    fields.Require("highestPoint", highestPoint);
    fields.Require("energyCostText", energyCostText);
    fields.Operation("TakeItemReward", &EndlessMenu::TakeItemReward);
    fields.Operation("BuySkill", &EndlessMenu::BuySkill);
    fields.Operation("PlayEndless", &EndlessMenu::PlayEndless);
    fields.Operation("ViewSkillInfor", [this](int skill) {
        ShowSkillInfo(skill, kSkills.at(skill).name, Localize(kSkills.at(skill).description));
    });
}

void EndlessMenu::OnEnable() {
    for (int i = 0; i < Count(itemGiftTable); ++i) itemUI.at(i)->UpdateView(itemGiftTable[i]);
    for (int i = 0; i < Count(itemPoints); ++i) itemPoints[i]->SetText(ToText(Endless::kRewardPoints.at(i)));
    ChallengeMenu::OnEnable();
}

void EndlessMenu::Refresh() {
    DrawTrack();
    const std::vector<int> bought = endlessSkill();
    // A bought skill's button stays hidden until the start of a run sets the flags back to 0.
    for (int i = 0; i < kSkillCount; ++i) buttonSkill[i]->node->SetActive(bought.at(i) != 1);
    resetTimeText->SetText(Localize("Main Menu/reset") + ": " + TimeToDailyReset());
    highestWaveText->SetText(Localize("Main Menu/highest wave") + ": " + ToText(endlessHighestWave()));
    highestPoint->SetText(Localize("Main Menu/total point") + ": " + ToText(endlessHighestPoint()));
    energyCostText->SetText(ToText(EntryCost().value));
}

void EndlessMenu::DrawTrack() {
    const int claimed = endlessRewardedItem();
    for (int i = 0; i < Count(itemUI); ++i) {
        itemUI[i]->SetSelected(i < claimed);
        itemUI[i]->SetHighlight(IsClaimable(i));
    }
    const bool isOpen = claimed == Count(Endless::kRewardPoints) && endlessDone() >= 1;
    boxUnlock->SetActive(isOpen);
    boxLock->SetActive(!isOpen);
}

void EndlessMenu::TakeItemReward(int id) {
    // This also turns away a repeated tap: the counter goes up by one below, so the same id no
    // longer matches it.
    if (!IsClaimable(id)) return;
    // The screen's own table lacks the last reward, so that index falls past its end and is looked
    // up in the full table instead.
    const Gifts gifts{id < Count(itemGiftTable) ? itemGiftTable[id]
                                                : DataManager::Instance().endlessGifttable.at(id)};
    endlessRewardedItem.Add(1);
    GiftPopup::Open(gifts);
    GameAnalyticsI::LogGiftAble(SourceCurrencyName::endless, "reward", 0, gifts);
    DrawTrack();
}

void EndlessMenu::BuySkill(int skill) {
    const auto buy = [this, skill] {
        // The saved value is a whole list, so it is read, changed in one place and written back;
        // the other skills' flags must survive.
        std::vector<int> bought = endlessSkill();
        bought.at(skill) = 1;
        endlessSkill.Set(bought);
        Spend(skillCost[skill], kSkills[skill].item, CategorizeName::endless_skill);
        Refresh();
    };
    IfAffordable(skillCost.at(skill), sceneController, {this, buy});
}

void EndlessMenu::PlayEndless() {
    // Once a scene change is under way, another tap must not count the daily quest or pay the
    // entry again.
    if (sceneController->IsLeaving()) return;
    const auto start = [this] {
        AddIntValue(DailyQuestCounter::DailyPlayEndless, 1);
        sceneController->LoadScene(Constants::SCENE_ENDLESS, true);
        GameAnalyticsI::LogStartEndless();
        Spend(EntryCost(), "none", CategorizeName::play_endless);
    };
    IfAffordable(EntryCost(), sceneController, {this, start});
}

}  // namespace qm
