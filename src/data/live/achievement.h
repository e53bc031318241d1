#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/live/activation_rule.h"
#include "data/rewards/giftable.h"

namespace qm {

// One step of a lifetime goal on a stored counter.
class Achievement : public Asset {
public:
    void Describe(Fields& fields) override;

    int value() const;
    // In the named language, or else in the player's.
    std::string GetTitleAchievement(std::string_view language = {}) const;
    std::string titleAchievement() const { return GetTitleAchievement(); }
    std::string description() const;
    // Stored under the English title, so changing that text pays the step again.
    bool rewarded() const;
    void SetRewarded(bool rewarded);

    bool CanReward() const;
    void Reward();

    std::string title;  // The step's number or word within the title.
    std::string Type;   // The counter's key.
    ActivationRule activationRule = ActivationRule::GreaterOrEqual;
    int activationValue = 0;
    Gifts giftBox;
};

// A chain of steps on one counter, of which the player works on one at a time.
class AchievementGroup : public Asset {
public:
    void Describe(Fields& fields) override;

    // The last step that was claimed, or -1.
    int state() const;
    // The step after that; the last step once it is claimed.
    Ref<Achievement> currentAchievement() const;
    bool isDone() const;
    int weight() const;

    void Reward();

    std::vector<Ref<Achievement>> achievements;
};

}  // namespace qm
