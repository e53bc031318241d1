/*
 * Switches the main menu canvas on and off around full screens and keeps the quest badge up to
 * date. Each return to the menu restarts a routine that looks through achievements and then
 * today's quests, and stops at the first one that can be claimed.
 */
#include "shell/menu/ui_performance_opimizer.h"

#include "data/data_manager.h"
#include "data/live/achievement.h"
#include "data/live/daily_quest.h"
#include "live/quests/daily_quest_manager.h"
#include "shell/menu/menu_bottom_button_controler.h"

namespace qm {
namespace {

constexpr int kClaimableWeight = 100;
constexpr float kFirstCheckDelay = 0.1f;
constexpr float kCheckInterval = 0.05f;

}  // namespace

QM_REGISTER(UIPerformanceOpimizer);

void UIPerformanceOpimizer::Describe(Fields& fields) {
    fields.Require("mainMenuCanvas", mainMenuCanvas);
    fields.Require("questNotify", questNotify);
    fields.Require("menubottom", menubottom);
    fields.Operation("HideBackgroundPanel", &UIPerformanceOpimizer::HideBackgroundPanel);
}

void UIPerformanceOpimizer::OnCreate() {
    if (Instance) return Destroy(node);
    Instance = this;
    questCheck = Run(CheckQuests());
}

void UIPerformanceOpimizer::ShowBackgroundPanel(bool unhideMainMenu, Action done) {
    // Only a false value brings the menu back and checks the quests; with true the call just runs
    // `done`.
    if (!unhideMainMenu) {
        menubottom->ResetDefault();
        SetBackgroundPanelActive(true);
        // Without this stop, an earlier check could still be running and set the same badge
        // alongside the new one.
        questCheck.Stop();
        questCheck = Run(CheckQuests());
    }
    done();
}

Routine UIPerformanceOpimizer::CheckQuests() {
    questNotify->SetActive(false);
    // With 10 achievements and 3 quests, none claimable, the check takes about 0.1 + 13 * 0.05 =
    // 0.75 seconds.
    co_await Seconds(kFirstCheckDelay);
    for (const Ref<AchievementGroup> group : DataManager::Instance().achievements) {
        if (group->weight() == kClaimableWeight) co_return questNotify->SetActive(true);
        co_await Seconds(kCheckInterval);
    }
    const std::vector<Ref<DailyQuest>> listDailyQuest = DailyQuestManager::Instance()->todayQuests();
    for (const Ref<DailyQuest> quest : listDailyQuest) {
        if (quest->weight() == kClaimableWeight) co_return questNotify->SetActive(true);
        co_await Seconds(kCheckInterval);
    }
}

}  // namespace qm
