#pragma once

#include <string>

#include "data/live/activation_rule.h"
#include "data/rewards/giftable.h"

namespace qm {

// A goal on one of the day's counters. Its name is the key under which its claim is stored.
class DailyQuest : public Asset {
public:
    void Describe(Fields& fields) override;

    bool rewarded() const;
    void SetRewarded(bool rewarded);
    // Today's count.
    int value() const;
    std::string description() const;
    int weight() const;

    bool CanReward() const;
    // What a claim would pay now: gold and diamonds grow with the player's progress.
    Gifts ScaledGifts() const;
    // Claims, without asking CanReward, and answers what was paid.
    Gifts Reward();
    // Clears the claim and the counter.
    void Reset();

    std::string title;  // A term.
    DailyQuestCounter type = DailyQuestCounter::DailyKilledEnemy;
    ActivationRule activationRule = ActivationRule::GreaterOrEqual;
    int activationValue = 0;
    Gifts giftBox;
};

}  // namespace qm
