/*
 * Checks that quests and achievements can be claimed apart from one another and that a reward is
 * paid once a day, also when the day changes during a claim. The fixture starts a day, raises a
 * saved counter and only then opens the screen, so that a reward is waiting when a button is
 * pressed.
 */
#include <set>

#include "core/events/event_dispatcher.h"
#include "core/popups/ui_controller.h"
#include "data/data_manager.h"
#include "data/live/achievement.h"
#include "data/player_prefs_manager.h"
#include "live/quests/daily_quest_manager.h"
#include "support/game_test.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

class QuestsTest : public GameTest {
protected:
    // The quests are drawn before the event is posted, so that its listeners find the new ones.
    static void StartDay() {
        DailyQuestManager::Instance()->GenerateNewQuests();
        PostEvent(EventID::OnNewDay);
    }
    void OpenWith(DailyQuestCounter counter) {
        StartDay();
        Saved::AddIntValue(counter, 1000);
        Spawn<UIController>(R"({"base": "live/Quests"})")->Show();
    }
};

TEST_F(QuestsTest, NoTwoGoalsShareAClaimKey) {
    // One set holds the names of quests and the titles of achievements alike, so a clash between
    // the two kinds fails as well.
    std::set<std::string> keys;
    for (const Ref<DailyQuest> quest : DailyQuestManager::Instance()->todayQuests())
        EXPECT_TRUE(keys.insert(quest->name).second) << quest->name;
    for (const Ref<AchievementGroup> group : DataManager::Instance().achievements) {
        for (const Ref<Achievement> step : group->achievements)
            EXPECT_TRUE(keys.insert(step->GetTitleAchievement("English")).second) << step->Type;
    }
}

TEST_F(QuestsTest, MidnightDuringAClaimLeavesTheNewQuestOpen) {
    OpenWith(DailyQuestCounter::DailyKilledEnemy);
    Play("press GetButton");
    // The day changes after the press and before the claim has run its course. The claim must then
    // neither pay nor mark the quest that took the old one's place, and its block must still go
    // away.
    StartDay();
    RunFor(2);
    EXPECT_EQ(Saved::gold(), 0);
    EXPECT_FALSE(DailyQuestManager::Instance()->todayQuests().front()->rewarded());
    Play("until no node ClaimBlock 1");
}

TEST_F(QuestsTest, TheFixedRowPaysOnceEachDay) {
    OpenWith(DailyQuestCounter::DailyCompleteQuestDaily);
    for (int day = 1; day <= 2; ++day) {
        Play("press AllQuests/GetButton 2\nwait 2");
        EXPECT_EQ(Saved::diamond(), 10 * day);
        DailyQuestManager::Instance()->GenerateNewQuests();
        // Raised between the draw and the event, so the row is due again when the screen hears of
        // the new day.
        Saved::AddIntValue(DailyQuestCounter::DailyCompleteQuestDaily, 1000);
        PostEvent(EventID::OnNewDay);
    }
}

}  // namespace
}  // namespace qm
