#pragma once

#include "live/tab_strip.h"

namespace qm {

class GoalList;

// The screen of daily quests (tab 0) and achievements (tab 1).
class DailyQuestAchivementSceneController : public TabStrip {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateAllView();

private:
    Ref<GoalList> dailyQuestController;
    Ref<GoalList> achivementController;
};

// Shows a badge while there is something to claim.
class ClaimBadge : public Component {
public:
    void Describe(Fields& fields) override { fields.Require("indicator", indicator); }
    void OnEnable() override;
    void OnDisable() override;

private:
    virtual bool HasClaim() const = 0;
    void Check() { indicator->SetActive(HasClaim()); }

    Ref<Node> indicator;
};

class DailyQuestCheck : public ClaimBadge {
    bool HasClaim() const override;
};

class AchievementsCheck : public ClaimBadge {
    bool HasClaim() const override;
};

}  // namespace qm
