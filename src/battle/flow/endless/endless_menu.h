#pragma once

#include "battle/flow/challenge_menu.h"
#include "data/rewards/giftable.h"

namespace qm {

class DailyGiftItem;

// The endless mode's screen: the day's record, its track of rewards, the skills for the next run, and the
// start.
class EndlessMenu : public ChallengeMenu {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    void Refresh() override;
    void DrawTrack();
    void TakeItemReward(int id);
    void BuySkill(int skill);
    void PlayEndless();

    std::vector<Ref<DailyGiftItem>> itemUI;
    std::vector<Ref<Text>> itemPoints;
    Gifts itemGiftTable;  // All but the last reward, which stays a surprise.
    Ref<Node> boxLock;
    Ref<Node> boxUnlock;
    Ref<Text> resetTimeText;
    Ref<Text> highestWaveText;
    Ref<Text> highestPoint;
    Ref<Text> energyCostText;
};

}  // namespace qm
