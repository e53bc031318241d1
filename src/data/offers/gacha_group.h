#pragma once

#include <string>
#include <vector>

#include "data/rewards/giftable.h"

namespace qm {

struct GachaItem {
    Ref<Giftable> item;
    float rateItem = 0;  // Its weight within the group.

    void Describe(Fields& fields);
};

// One slot of the lucky wheel: the rewards that it may show, of which one is showing.
class GachaGroup : public Asset {
public:
    void Describe(Fields& fields) override;

    int currentIndexGacha() const;
    void SetCurrentIndexGacha(int index);
    Ref<Giftable> CurrentItem() const;
    // It has been won fewer than `maxRewardItem` times since its reward was drawn.
    bool canreward() const;

    // Draws the reward to show, and starts its count of wins afresh.
    Ref<Giftable> TakeNewDelegate();
    // Counts a win.
    void TakeRewardItem();

    std::string title;          // The key of its stored values.
    float groupRateReward = 0;  // Percent.
    int maxRewardItem = 0;
    std::vector<GachaItem> list;

private:
    std::string WinsKey() const { return "GACHA" + title; }
};

}  // namespace qm
