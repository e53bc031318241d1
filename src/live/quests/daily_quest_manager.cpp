/*
 * Keeps the day's quests as saved indexes into the quest table, resolves them on demand and tells
 * whether a goal can be claimed.
 */
#include "live/quests/daily_quest_manager.h"

#include <algorithm>
#include <numeric>

#include "core/events/event_dispatcher.h"
#include "data/data_manager.h"
#include "data/live/achievement.h"
#include "data/player_prefs_manager.h"

namespace qm {
namespace {

// Generic, so that it fits both quests and achievement groups.
constexpr auto IsClaimable = [](auto goal) { return goal->weight() == kWeightClaimable; };

}  // namespace

QM_REGISTER(DailyQuestManager);

std::vector<Ref<DailyQuest>> DailyQuestManager::todayQuests() {
    if (PlayerPrefsManager::todayQuests().empty()) GenerateNewQuests();
    const std::vector<Ref<DailyQuest>>& table = DataManager::Instance().dailyQuests;
    std::vector<Ref<DailyQuest>> quests;
    for (const int index : PlayerPrefsManager::todayQuests()) {
        // Indexes outside the table are skipped, so the result can be shorter than the saved list.
        if (index >= 0 && index < Count(table)) quests.push_back(table[index]);
    }
    return quests;
}

void DailyQuestManager::GenerateNewQuests() {
    for (const Ref<DailyQuest> quest : DataManager::Instance().dailyQuests) quest->Reset();
    // Gives 0 to 9; with a table of 8 quests, todayQuests drops 8 and 9.
    std::vector<int> indexes(maxQuestEachDay);
    std::iota(indexes.begin(), indexes.end(), 0);
    PlayerPrefsManager::todayQuests.Set(indexes);
    // Posted after saving, so a listener calling todayQuests finds a filled list and starts no
    // second reset.
    PostEvent(EventID::OnPlayerDailyQuestReset);
}

bool DailyQuestManager::HasClaimableQuest() {
    return std::ranges::any_of(todayQuests(), IsClaimable);
}

bool DailyQuestManager::HasClaimableAchievement() {
    return std::ranges::any_of(DataManager::Instance().achievements, IsClaimable);
}

}  // namespace qm
