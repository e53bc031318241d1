#pragma once

#include <vector>

#include "core/singleton.h"
#include "data/live/daily_quest.h"

namespace qm {

// Knows which of the database's quests are today's.
class DailyQuestManager : public Singleton<DailyQuestManager> {
public:
    // Starts a quest day first if there has never been one.
    std::vector<Ref<DailyQuest>> todayQuests();
    // Clears every quest's claim and counter, and picks the day's quests.
    void GenerateNewQuests();

    // The dots of the menu and of the tabs.
    bool HasClaimableQuest();
    static bool HasClaimableAchievement();

private:
    static constexpr int maxQuestEachDay = 10;
};

}  // namespace qm
