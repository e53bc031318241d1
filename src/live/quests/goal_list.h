#pragma once

#include "live/quests/goal_row.h"

namespace qm {

class GoldEFAchi;

// What the two lists of the quest screen share: one claim at a time, behind an overlay, while the rewards fly
// to the wallet.
class GoalList : public Component {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override;

    virtual void UpdateView() = 0;

protected:
    // Makes the row's button claim. `grant` runs when the rewards have landed.
    void BindClaim(Ref<GoalRow> row, Action grant);

    Ref<Node> itemContainer;

private:
    Routine Claim(Ref<GoalRow> row, Action grant);
    void SetClaiming(bool claiming);

    Ref<Node> block;
    OrderedMap<GameCurrencyType, Ref<GoldEFAchi>> flyingRewards;
    bool canTakeReward = true;
};

// Today's quests: the claimable ones first, the claimed ones last.
class DailyQuestSceneController : public GoalList {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateView() override;

private:
    static void Reward(Ref<DailyQuest> quest);

    Ref<DailyQuestItem> itemPrefab;
    Ref<DailyQuestItem> questCompleteAllDailyquest;  // Stays above the list.
};

// Every chain of achievements, in the same order.
class AchievementsSceneController : public GoalList {
public:
    void Describe(Fields& fields) override;

    void UpdateView() override;

private:
    static void Reward(Ref<AchievementGroup> group);

    Ref<AchievementItem> itemPrefab;
};

}  // namespace qm
