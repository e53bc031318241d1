/*
 * Draws the table of star ranks, and separately a picture for one to three stars.
 * StarRankInfoPopup makes one StarRankItem for each rank, marks the player's own and scrolls to
 * it. The rows are kept, and a non-empty list is the sign that the table is built.
 */
#include "hangar/profile/star_rank_info_popup.h"

#include "core/widgets/daily_gift_item.h"
#include "data/data_manager.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/ui/scroll_view.h"

namespace qm {

QM_REGISTER(StarRankItem);
QM_REGISTER(StarRankInfoPopup);
QM_REGISTER(StarState);

void StarRankItem::Describe(Fields& fields) {
    fields.Require("highLight", highLight);
    fields.Require("rankID", rankID);
    fields.Require("rankName", rankName);
    fields.Require("starIndex", starIndex);
    fields.Require("starRankMedal", starRankMedal);
    fields.Require("rewardItem", rewardItem);
}

void StarRankItem::UpdateView(int index, const StarRankMedal& rankData, bool isCurrent) {
    highLight->SetActive(isCurrent);
    // Ranks count from zero in the data and from one on screen: index 0 reads as 1.
    rankID->SetText(ToText(index + 1));
    rankName->SetText(rankData.Title());
    starIndex->SetText(ToText(rankData.startStar));
    starRankMedal->SetPicture(rankData.sprite);
    // The row has room for one gift, so a rank needs at least one, and the first is shown.
    rewardItem->UpdateView(rankData.gift.at(0));
}

void StarRankInfoPopup::Describe(Fields& fields) {
    fields.Require("starRankItemPrefab", starRankItemPrefab);
    fields.Require("starRankItemParent", starRankItemParent);
}

void StarRankInfoPopup::UpdateView() {
    // Runs at each enabling, so without this check every opening would add the whole table again.
    if (!starRankItem.empty()) return;
    const StarRankData& ranks = DataManager::Instance().starRankData;
    const int current = ranks.CurrentStarRank();
    for (int i = 0; i < Count(ranks.starRank); ++i) {
        starRankItem.push_back(Instantiate(starRankItemPrefab, starRankItemParent->content->node));
        starRankItem.back()->UpdateView(i, ranks.starRank[i], i == current);
    }
    // Has to wait until the rows exist, since it scrolls to the node of one of them.
    starRankItemParent->JumpTo(starRankItem.at(current)->node);
}

void StarState::Describe(Fields& fields) {
    fields.Require("oneStar", oneStar);
    fields.Require("twoStar", twoStar);
    fields.Require("threeStar", threeStar);
    fields.Operation("SetStar", &StarState::SetStar);
}

// The array's order ties counts to pictures: a count of 2 takes entry 1, twoStar. The picture is
// set on the Image of this component's own node.
void StarState::SetStar(int count) {
    const Picture* pictures[] = {&oneStar, &twoStar, &threeStar};
    if (count >= 1 && count <= Count(pictures)) Get<Image>()->SetPicture(*pictures[count - 1]);
}

}  // namespace qm
