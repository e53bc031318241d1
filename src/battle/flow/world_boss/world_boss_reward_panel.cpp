/*
 * Builds one row for each reward band when the panel is created, then shows the player's standing,
 * the matching reward and the claim. UpdateView draws at once from an empty board, and the loaded
 * leaderboard comes back through the same ShowBoard, which passes the player's rank on to
 * ShowOwnReward. Display and claim both look gifts up with RewardOf, and WorldBossWeek holds the
 * rank that is still unpaid.
 */
#include "battle/flow/world_boss/world_boss_reward_panel.h"

#include "core/popups/gift_popup.h"
#include "core/widgets/daily_gift_item.h"
#include "engine/prelude.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "live/ranks/world_boss_week.h"
#include "services/ads_analytics/analytics/game_analytics_i.h"

namespace qm {
namespace {

constexpr int kFirstOpenEndedRank = 100;

// Gifts fill the cells in order. With 4 cells and 2 gifts the last two cells are hidden; gifts
// beyond the last cell are not shown.
void Fill(const std::vector<Ref<DailyGiftItem>>& cells, const Gifts& gifts) {
    for (int i = 0; i < Count(cells); ++i) {
        cells[i]->node->SetActive(i < Count(gifts));
        if (i < Count(gifts)) cells[i]->UpdateView(gifts[i]);
    }
}

}  // namespace

QM_REGISTER(RewardWorldBossItem);
QM_REGISTER(WorldBossRewardPanel);

void RewardWorldBossGroup::Describe(Fields& fields) {
    fields.Add("startNumber", startNumber);
    fields.Add("finishNumber", finishNumber);
    fields.Require("giftList", giftList);
}

std::string RewardWorldBossGroup::Ranks() const {
    if (startNumber == finishNumber) return ToText(startNumber);
    // Equal bounds are handled first, so a band of 100 alone reads "100". From here on
    // finishNumber is left out of the text, though RewardOf still uses it as the upper limit.
    if (startNumber >= kFirstOpenEndedRank) return "> " + ToText(startNumber);
    return fmt::format("{}-{}", startNumber, finishNumber);
}

void RewardWorldBossItem::Describe(Fields& fields) {
    fields.Require("rankThumb", rankThumb);
    fields.Require("rankIndex", rankIndex);
    fields.Add("podium", podium);
    fields.Require("giftItem", giftItem);
}

void RewardWorldBossItem::UpdateView(const RewardWorldBossGroup& group) {
    // Ranks count from 1 and startNumber must be at least that, since the picture is taken at
    // startNumber - 1. With three pictures, a band starting at 3 gets the last one and a band
    // starting at 4 gets none.
    const bool isOnPodium = group.startNumber <= Count(podium);
    rankThumb->node->SetActive(isOnPodium);
    if (isOnPodium) rankThumb->SetPicture(podium.at(group.startNumber - 1));
    rankIndex->SetText(Localize("Leaderboard/top") + " " +
                       (isOnPodium ? ToText(group.startNumber) : group.Ranks()));
    Fill(giftItem, group.giftList);
}

void WorldBossRewardPanel::Describe(Fields& fields) {
    fields.Require("rewardWorldBossGroup", rewardWorldBossGroup);
    fields.Require("rowPrefab", rowPrefab);
    fields.Require("rowContainer", rowContainer);
    fields.Require("itemRewardPlayer", itemRewardPlayer);
    fields.Require("unrankedNotice", unrankedNotice);
    fields.Require("currentPlayerInfo", currentPlayerInfo);
    fields.Require("clameButton", clameButton);
    fields.Operation("OnClickClaim", &WorldBossRewardPanel::OnClickClaim);
}

void WorldBossRewardPanel::OnCreate() {
    for (const RewardWorldBossGroup& group : rewardWorldBossGroup)
        Instantiate(rowPrefab, rowContainer)->UpdateView(group);
}

void WorldBossRewardPanel::UpdateView() {
    ShowBoard(std::nullopt);
    LeaderboardManager::Instance()->LoadScoreNewVersion(LeaderboardType::WorldBoss,
                                                        {this, &WorldBossRewardPanel::ShowBoard});
}

void WorldBossRewardPanel::ShowBoard(const LeaderboardManager::Board& board) {
    const TopPlayer* own = WorldBossWeek::OwnEntry(board);
    if (own) {
        currentPlayerInfo->SetCurrentPlayerInfo(*own, LeaderboardType::WorldBoss);
    } else {
        currentPlayerInfo->SetCurrentPlayerInfoDefaul();
    }
    ShowOwnReward(own ? std::optional(own->rank) : std::nullopt);
}

void WorldBossRewardPanel::ShowOwnReward(std::optional<int> rank) {
    const std::optional<int> owed = WorldBossWeek::OwedRank();
    // With rank 2 owed and rank 40 on the running board, the cells show the gifts for 2 and the
    // button is live. With nothing owed they show those for 40 and the button is off.
    const Gifts gifts = RewardOf(owed ? owed : rank);
    Fill(itemRewardPlayer, gifts);
    unrankedNotice->SetActive(gifts.empty());
    clameButton->SetInteractable(owed.has_value());
}

Gifts WorldBossRewardPanel::RewardOf(std::optional<int> rank) const {
    Gifts gifts;
    for (const RewardWorldBossGroup& group : rewardWorldBossGroup) {
        // Both bounds are inclusive, and where bands overlap the last match wins. No rank or no
        // matching band leaves the gifts empty, which is what turns on the unranked notice.
        if (rank && *rank >= group.startNumber && *rank <= group.finishNumber) gifts = group.giftList;
    }
    return gifts;
}

void WorldBossRewardPanel::OnClickClaim() {
    const std::optional<int> owed = WorldBossWeek::OwedRank();
    // The owed rank is read again at the click, so a press after the claim has been marked pays
    // nothing.
    if (!owed) return;
    // The gifts are worked out before the claim is marked, while the rank is known to be owed.
    const Gifts gifts = RewardOf(owed);
    WorldBossWeek::MarkClaimed();
    clameButton->SetInteractable(false);
    GiftPopup::Open(gifts);
    GameAnalyticsI::LogGiftAble(SourceCurrencyName::world_boss, "reward", 0, gifts);
}

}  // namespace qm
