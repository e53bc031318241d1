/*
 * Fills the quest and achievement lists with rows ordered by weight, and carries a claim from
 * click to payout. UpdateView makes the rows, and BindClaim ties each button to its grant. A click
 * starts Claim, which locks its list, sends the rewards flying, waits, pays and redraws. Each
 * payout is logged and then announced by an event.
 */
#include "live/quests/goal_list.h"

#include <algorithm>

#include "core/effects/gold_ef_achi.h"
#include "core/events/event_dispatcher.h"
#include "core/sound/play_default.h"
#include "core/widgets/my_button.h"
#include "data/data_manager.h"
#include "data/live/achievement.h"
#include "data/player_prefs_manager.h"
#include "engine/base/strings.h"
#include "live/quests/daily_quest_manager.h"
#include "services/ads_analytics/analytics/game_analytics_i.h"
#include "shell/menu/menu_scene_controller.h"

namespace qm {
namespace {

constexpr float kClaimSeconds = 1.5f;
constexpr int kFlyingPieces = 4;
constexpr float kScatter = 50;

template <class Goal>
std::vector<Ref<Goal>> HeaviestFirst(std::vector<Ref<Goal>> goals) {
    // Stable, so goals of equal weight keep their table order between redraws. The vector is taken
    // by value, which leaves the database's own order alone.
    std::ranges::stable_sort(goals, std::greater(), [](Ref<Goal> goal) { return goal->weight(); });
    return goals;
}

}  // namespace

QM_REGISTER(DailyQuestSceneController);
QM_REGISTER(AchievementsSceneController);

void GoalList::Describe(Fields& fields) {
    fields.Require("itemContainer", itemContainer);
    fields.Require("block", block);
    fields.Require("flyingRewards", flyingRewards);
}

// A claim that is cut short pays nothing, and can be made again.
void GoalList::OnDisable() {
    // Still false here means that a claim was running. Without the reset, the overlay and the
    // disabled back button would outlast it.
    if (!canTakeReward) SetClaiming(false);
}

void GoalList::BindClaim(Ref<GoalRow> row, Action grant) {
    // The fixed quest row is bound again at each redraw; an old handler left in place would still
    // lead to an earlier grant.
    row->getButton->onClick.Clear();
    row->getButton->onClick.Connect(this, [this, row, grant] {
        if (canTakeReward) Run(Claim(row, grant));
    });
}

Routine GoalList::Claim(Ref<GoalRow> row, Action grant) {
    SetClaiming(true);
    row->getButton->SetInteractable(false);
    PlayEffect(SoundType::MultiCoin);
    // Show leaves a cell active just for a currency that the goal pays, so the others send
    // nothing.
    for (const auto& [currency, cell] : row->rewards) {
        if (cell->node->IsActive())
            Run(flyingRewards.at(currency)->Burst(cell->node, kFlyingPieces, kScatter));
    }
    co_await Seconds(kClaimSeconds);
    // Nothing suspends between unlocking and the redraw, so no click can reach the old row after
    // its grant. The redraw comes last to show the new weights.
    SetClaiming(false);
    grant();
    UpdateView();
}

void GoalList::SetClaiming(bool claiming) {
    canTakeReward = !claiming;
    block->SetActive(claiming);
    if (MenuSceneController::instance) MenuSceneController::instance->disableBack = claiming;
}

void DailyQuestSceneController::Describe(Fields& fields) {
    GoalList::Describe(fields);
    fields.Require("itemPrefab", itemPrefab);
    fields.Require("questCompleteAllDailyquest", questCompleteAllDailyquest);
}

void DailyQuestSceneController::OnEnable() {
    RegisterListener(EventID::OnNewDay, this, &DailyQuestSceneController::UpdateView);
}

void DailyQuestSceneController::OnDisable() {
    GoalList::OnDisable();
    RemoveListener(EventID::OnNewDay, this);
}

void DailyQuestSceneController::UpdateView() {
    itemContainer->DestroyChildren();
    for (const Ref<DailyQuest> quest : HeaviestFirst(DailyQuestManager::Instance()->todayQuests())) {
        // The quest that counts completed quests fills the fixed row, which must sit outside
        // itemContainer to survive DestroyChildren.
        const bool countsQuests = quest->type == DailyQuestCounter::DailyCompleteQuestDaily;
        const auto row = countsQuests ? questCompleteAllDailyquest : Instantiate(itemPrefab, itemContainer);
        row->UpdateView(quest);
        BindClaim(row, {this, [quest] { Reward(quest); }});
    }
}

void DailyQuestSceneController::Reward(Ref<DailyQuest> quest) {
    // Midnight may have come while the rewards were flying.
    if (!quest->CanReward()) return;
    const Gifts paid = quest->Reward();
    GameAnalyticsI::LogGiftAble(SourceCurrencyName::daily_quest, quest->name, 0, paid);
    // Raised before the event, so listeners that redraw already read the new count.
    PlayerPrefsManager::AddIntValue(DailyQuestCounter::DailyCompleteQuestDaily, 1);
    PostEvent(EventID::OnPlayerDailyQuestRewardReceived);
}

void AchievementsSceneController::Describe(Fields& fields) {
    GoalList::Describe(fields);
    fields.Require("itemPrefab", itemPrefab);
}

void AchievementsSceneController::UpdateView() {
    itemContainer->DestroyChildren();
    for (const Ref<AchievementGroup> group : HeaviestFirst(DataManager::Instance().achievements)) {
        const Ref<AchievementItem> row = Instantiate(itemPrefab, itemContainer);
        row->UpdateView(group);
        BindClaim(row, {this, [group] { Reward(group); }});
    }
}

void AchievementsSceneController::Reward(Ref<AchievementGroup> group) {
    // Read before the group is paid, so the log names the step being claimed even if payment moves
    // the group on.
    const Ref<Achievement> step = group->currentAchievement();
    GameAnalyticsI::LogGiftAble(SourceCurrencyName::achievement, ToLower(step->Type), 0, step->giftBox);
    group->Reward();
    PostEvent(EventID::OnPlayerAchievementRewardReceived);
}

}  // namespace qm
