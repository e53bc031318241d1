/*
 * Sells draws from a table of rewards and hands the outcome to the scrolling strip. The paid and
 * the free click both end in Draw, which picks all the rewards and books the lucky points before
 * the strip starts to move, so the animation has no say in the result. Enough lucky points buy the
 * super prize. IsBusy guards all three of these clicks, so none of them works during a spin or
 * while the screen closes.
 */
#include "hangar/gacha/gacha_row.h"

#include "core/popups/gift_popup.h"
#include "core/widgets/daily_gift_item.h"
#include "core/widgets/my_button.h"
#include "data/player_prefs_manager.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "hangar/gacha/gacha_odds.h"
#include "hangar/gacha/scroll_item_panel.h"
#include "hangar/widgets/spending.h"
#include "services/ads_analytics/analytics/game_analytics.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

// Indexed by the button's number, in step with gachaCost: 0 draws once and 1 draws ten times.
constexpr std::array kDrawCounts{1, 10};

}  // namespace

QM_REGISTER(GachaRow);

void GachaRow::Describe(Fields& fields) {
    fields.Require("rewardGifttable", rewardGifttable);
    fields.Require("ratioItem", ratioItem);
    fields.Require("gachaCost", gachaCost);
    fields.Require("rewardSuperPrizeGifttable", rewardSuperPrizeGifttable);
    fields.Require("ratioSuperPrizeItem", ratioSuperPrizeItem);
    fields.Require("rewardMain", rewardMain);
    fields.Require("cellTemplate", cellTemplate);
    fields.Require("priceButtons", priceButtons);
    fields.Require("luckyPoints", luckyPoints);
    fields.Require("scrollItemGacha", scrollItemGacha);
    fields.Require("superPrizeInfoPopup", superPrizeInfoPopup);
    fields.Require("superPrizeItem", superPrizeItem);
    fields.Require("buttonOpenFree", buttonOpenFree);
    fields.Add("notifyGacha", notifyGacha);
    fields.Add("FXMain", FXMain);
    fields.Operation("OnClickStartButton", &GachaRow::OnClickStartButton);
    fields.Operation("OnClickOpen", &GachaRow::OnClickOpen);
    fields.Operation("ShowItemSuperPrize", &GachaRow::ShowItemSuperPrize);
    fields.Operation("ShowSuperPrizePopup", &GachaRow::ShowSuperPrizePopup);
    fields.Operation("HideGacha", &GachaRow::HideGacha);
    fields.Operation("SetActiveFX", &GachaRow::SetActiveFX);
    fields.Operation("OnClickViewRewardDropRate", &GachaRow::OnClickViewRewardDropRate);
}

// The cells are built once, from the same table that the draws use, so both follow one order.
void GachaRow::OnCreate() {
    for (const Ref<Giftable>& reward : rewardGifttable) {
        const Ref<Node> cell = Instantiate(cellTemplate, rewardMain);
        cell->GetInChildren<DailyGiftItem>(Search::IncludeInactive)
            ->UpdateView(reward, false, /*gachaPopup=*/true);
    }
    // Prices repeat in turns: with four buttons, 0 and 2 show the price of one draw, 1 and 3 that
    // of ten.
    for (int i = 0; i < Count(priceButtons); ++i)
        ShowPrice(*priceButtons[i], gachaCost[i % gachaCost.size()]);
}

void GachaRow::OnEnable() {
    // Undoes HideGacha, which would otherwise leave the draws blocked when the screen opens again.
    checkBack = false;
    luckyPoints->UpdateLuckyPoint();
    buttonOpenFree->SetActive(Saved::gachaRowOpenVideo() > 0);
    if (notifyGacha) notifyGacha->SetActive(false);
    SetActiveFX(true);
}

bool GachaRow::IsBusy() const {
    return checkBack || scrollItemGacha->isSpinning();
}

int GachaRow::RandomItem() const {
    // Rolls that the ratios leave over win the fixed reward of CardRowRewardFor, so
    // rewardGifttable must have an entry at that index.
    return CardRowRewardFor(ratioItem, Random::Int(0, kCardRowRolls));
}

void GachaRow::OnClickStartButton(int number) {
    if (IsBusy()) return;
    // The button's number is captured by value, since the callback may outlive this call.
    const auto buy = [this, number] {
        const int count = kDrawCounts.at(number);
        Draw(count);
        Spend(gachaCost[number], Format("open_{0}", count), CategorizeName::gacha_open);
    };
    IfAffordable(gachaCost.at(number), {this, buy});
}

void GachaRow::OnClickOpen() {
    if (IsBusy() || Saved::gachaRowOpenVideo() <= 0) return;
    buttonOpenFree->SetActive(false);
    // The stock is emptied before the draw, so another click finds no free draw left.
    Saved::gachaRowOpenVideo.Set(0);
    Draw(1);
}

void GachaRow::Draw(int count) {
    // The strip scrolls to this first reward only. In a draw of ten, the other nine are separate
    // rolls, may repeat, and appear just in the list of gifts.
    const int targetIndex = RandomItem();
    Gifts theGifts{rewardGifttable[targetIndex]};
    while (Count(theGifts) < count) theGifts.push_back(rewardGifttable[RandomItem()]);

    // Both counters grow by one point for each draw. The super prize takes its price from the
    // first and leaves the second alone.
    Saved::luckyPointGachaRow.Add(count);
    Saved::luckyPointMaxGachaRow.Add(count);
    GameAnalyticsI::LogGachaRowMaxIndex(Saved::luckyPointMaxGachaRow());
    luckyPoints->UpdateLuckyPoint();
    SetActiveFX(false);
    // The gifts move to the strip, which owes them to the player from here on.
    scrollItemGacha->StartScrollGacha(rewardGifttable, targetIndex, std::move(theGifts));
}

void GachaRow::ShowItemSuperPrize() {
    if (IsBusy() || Saved::luckyPointGachaRow() < LuckyPointBar::kSuperPrizePoints) return;
    // Closes the strip's popup, which may still be open from the last draw.
    scrollItemGacha->OnHide();
    // Only the price is taken off, so points beyond it count towards the next super prize.
    Saved::luckyPointGachaRow.Add(-LuckyPointBar::kSuperPrizePoints);
    GiftPopup::Open(rewardSuperPrizeGifttable, {.description = " "});
    GameAnalyticsI::LogGiftAble(SourceCurrencyName::gacha, "super", 0, rewardSuperPrizeGifttable);
    luckyPoints->UpdateLuckyPoint();
    GameAnalytics::LogEventButton("gacha_row_screen", "open_gacha_row_super");
}

void GachaRow::ShowSuperPrizePopup() {
    SetActiveFX(false);
    // Each cell needs an entry, so the super prize must hold at least as many gifts as there are
    // cells.
    for (int i = 0; i < Count(superPrizeItem); ++i)
        superPrizeItem[i]->UpdateView(rewardSuperPrizeGifttable.at(i));
    superPrizeInfoPopup->Show();
}

int GachaRow::RandomItemSuperPrize() const {
    const std::vector<int> owned = Saved::gachaRowSuperPrizeItem();
    std::vector<float> weights = ratioSuperPrizeItem;
    float total = 0;
    for (int i = 0; i < Count(weights); ++i) {
        // An owned item loses its weight and can't be drawn. Items past the end of the saved list
        // count as not owned.
        if (i < Count(owned) && owned[i] != 0) weights[i] = 0;
        total += weights[i];
    }
    float roll = Random::Float(0, total);
    for (int i = 0; i < Count(weights); ++i) {
        roll -= weights[i];
        // With weights 50, 30 and 20 and the second item owned, the total is 70. Roll 60 falls to
        // 10, stays there, then reaches -10, so item 2 wins. The test for a weight above 0 keeps a
        // roll of exactly 0 from landing on an owned item.
        if (weights[i] > 0 && roll <= 0) return i;
    }
    return 0;
}

void GachaRow::HideGacha() {
    // The popup can't be closed in mid-spin, when the gifts have yet to be handed over.
    if (scrollItemGacha->isSpinning()) return;
    checkBack = true;
    Get<UIController>()->Hide();
}

void GachaRow::SetActiveFX(bool active) {
    for (const Ref<Node>& effect : FXMain) effect->SetActive(active);
}

}  // namespace qm
