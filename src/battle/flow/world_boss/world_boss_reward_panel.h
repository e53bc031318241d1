#pragma once

#include <array>

#include "data/rewards/giftable.h"
#include "live/ranks/rank_item.h"

namespace qm {

class Button;
class DailyGiftItem;

// A band of ranks, and what it is paid at the end of the week.
struct RewardWorldBossGroup {
    void Describe(Fields& fields);
    // "2", "51-100" or "> 101".
    std::string Ranks() const;

    int startNumber = 0;
    int finishNumber = 0;
    Gifts giftList;
};

// The row of one band.
class RewardWorldBossItem : public Component {
public:
    void Describe(Fields& fields) override;
    void UpdateView(const RewardWorldBossGroup& group);

private:
    Ref<Image> rankThumb;
    Ref<Text> rankIndex;
    std::array<Picture, 3> podium;
    std::vector<Ref<DailyGiftItem>> giftItem;
};

// The week's rewards by rank, the player's own among them, and the claim once the week is over.
class WorldBossRewardPanel : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void UpdateView();

private:
    void ShowBoard(const LeaderboardManager::Board& board);
    // What is still owed goes before what the running week would pay.
    void ShowOwnReward(std::optional<int> rank);
    Gifts RewardOf(std::optional<int> rank) const;
    void OnClickClaim();

    std::vector<RewardWorldBossGroup> rewardWorldBossGroup;
    Ref<RewardWorldBossItem> rowPrefab;
    Ref<Node> rowContainer;
    std::vector<Ref<DailyGiftItem>> itemRewardPlayer;
    Ref<Node> unrankedNotice;
    Ref<CurrentPlayerInfo> currentPlayerInfo;
    Ref<Button> clameButton;
};

}  // namespace qm
