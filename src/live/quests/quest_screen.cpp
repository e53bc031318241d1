/*
 * Redraws both goal lists when the quest screen opens, and keeps the claim badges current through
 * events. Listeners are added in OnEnable and removed in OnDisable, so a disabled screen or badge
 * does not react.
 */
#include "live/quests/quest_screen.h"

#include "core/events/event_dispatcher.h"
#include "live/quests/daily_quest_manager.h"
#include "live/quests/goal_list.h"

namespace qm {
namespace {

// Both badges hear of both kinds of claim, because one reward can complete another goal.
constexpr EventID kClaimEvents[] = {EventID::OnPlayerDailyQuestRewardReceived,
                                    EventID::OnPlayerDailyQuestReset,
                                    EventID::OnPlayerAchievementRewardReceived};

}  // namespace

QM_REGISTER(DailyQuestAchivementSceneController);
QM_REGISTER(DailyQuestCheck);
QM_REGISTER(AchievementsCheck);

void DailyQuestAchivementSceneController::Describe(Fields& fields) {
    TabStrip::Describe(fields);
    fields.Require("dailyQuestController", dailyQuestController);
    fields.Require("achivementController", achivementController);
}

void DailyQuestAchivementSceneController::OnEnable() {
    // Neither list draws itself when enabled, so the first drawing has to start here.
    UpdateAllView();
    // A quest's gold counts towards an achievement.
    RegisterListener(EventID::OnPlayerDailyQuestRewardReceived, this,
                     [this] { achivementController->UpdateView(); });
}

void DailyQuestAchivementSceneController::OnDisable() {
    RemoveListener(EventID::OnPlayerDailyQuestRewardReceived, this);
}

void DailyQuestAchivementSceneController::UpdateAllView() {
    dailyQuestController->UpdateView();
    achivementController->UpdateView();
}

void ClaimBadge::OnEnable() {
    // Events posted while the badge was disabled were missed, so the state is read afresh.
    Check();
    for (const EventID event : kClaimEvents) RegisterListener(event, this, &ClaimBadge::Check);
}

void ClaimBadge::OnDisable() {
    for (const EventID event : kClaimEvents) RemoveListener(event, this);
}

bool DailyQuestCheck::HasClaim() const {
    // Can do more than read: with no saved quests it starts a quest day, which resets all quests
    // and posts the reset event.
    return DailyQuestManager::Instance()->HasClaimableQuest();
}

bool AchievementsCheck::HasClaim() const {
    return DailyQuestManager::HasClaimableAchievement();
}

}  // namespace qm
