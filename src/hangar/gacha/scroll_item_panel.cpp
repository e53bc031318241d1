/*
 * Scrolls a strip of reward cells past a pointer and then hands over gifts that were chosen
 * beforehand. StartScrollGacha lays out the rewards so that the winner's cell rests at the
 * pointer, and OnFixedStep raises and lowers one shared speed. Each MoveItemGacha reads that speed
 * and moves its own cell, going round to the far end when it leaves on the left. The spin ends by
 * slowing down or by the stop button, and both go through OnClickStopScroll.
 */
#include "hangar/gacha/scroll_item_panel.h"

#include "core/popups/gift_popup.h"
#include "core/widgets/daily_gift_item.h"
#include "data/player_prefs_manager.h"
#include "engine/base/format.h"
#include "engine/ui/slider.h"
#include "hangar/widgets/stat_line.h"
#include "services/ads_analytics/analytics/game_analytics_i.h"
#include "shell/menu/menu_scene_controller.h"

namespace qm {
namespace {

// Both rates apply to each fixed step, not to each second.
constexpr float kSpeedUpPerStep = 4;
constexpr float kSlowDownPerStep = 2;
// The cell that stands at the pointer, place 0, when the strip is at rest.
constexpr int kTargetCell = 1;
// How many places to the left of the pointer a cell goes round to the far end.
constexpr int kPlacesBehind = 4;

}  // namespace

QM_REGISTER(LuckyPointBar);
QM_REGISTER(MoveItemGacha);
QM_REGISTER(ScrollItemPanel);

void LuckyPointBar::Describe(Fields& fields) {
    fields.Require("sliderSuperPrize", sliderSuperPrize);
    fields.Require("textSuperPrize", textSuperPrize);
    fields.Require("lockSuperPrize", lockSuperPrize);
    fields.Require("unlockSuperPrize", unlockSuperPrize);
}

void LuckyPointBar::UpdateLuckyPoint() {
    const int points = PlayerPrefsManager::luckyPointGachaRow();
    sliderSuperPrize->SetMaxValue(kSuperPrizePoints);
    sliderSuperPrize->SetValue(points);
    textSuperPrize->SetText(Format("{0}/{1}", points, kSuperPrizePoints));
    // Exactly enough points already unlock the prize, the same limit that ShowItemSuperPrize
    // applies.
    lockSuperPrize->SetActive(points < kSuperPrizePoints);
    unlockSuperPrize->SetActive(points >= kSuperPrizePoints);
}

void MoveItemGacha::Describe(Fields& fields) {
    fields.Add("scrollPanel", scrollPanel);
    fields.Add("speed", speed);
    fields.Add("startPosition", startPosition);
    fields.Add("endPosition", endPosition);
}

void MoveItemGacha::OnEnable() {
    // Both places are set together, so the first frame does not slide over from where the last
    // spin ended.
    if (scrollPanel) place = placeBefore = home;
}

void MoveItemGacha::OnFixedStep() {
    if (scrollPanel) speed = scrollPanel->speed;
    // The jump comes before the move, so placeBefore already lies at the far end and OnUpdate does
    // not draw the cell crossing the whole strip. MoveTowards stops at endPosition, so the test is
    // sure to be met.
    if (place.x <= endPosition.x) place = startPosition;
    placeBefore = std::exchange(place, MoveTowards(place, endPosition, speed * Time::Delta()));
}

// A step of this length is a jump to the engine, which would not smooth it.
void MoveItemGacha::OnUpdate() {
    // Blends the last two fixed steps, which keeps the motion even when frames and steps don't
    // line up.
    node->SetLocalPosition(Lerp(placeBefore, place, Time::StepFraction()));
}

void ScrollItemPanel::Describe(Fields& fields) {
    fields.Add("minSpeed", minSpeed);
    fields.Add("maxSpeed", maxSpeed);
    fields.Require("pitch", pitch);
    fields.Require("cellTemplate", cellTemplate);
    fields.Require("panelItem", panelItem);
    fields.Require("luckyPoints", luckyPoints);
    fields.Require("stopButton", stopButton);
    fields.Require("whenStopped", whenStopped);
    fields.Operation("OnClickStopScroll", &ScrollItemPanel::OnClickStopScroll);
}

void ScrollItemPanel::MakeCells(int count) {
    // The panel is off while the cells are built, so that each mover has its scrollPanel and its
    // two ends before the strip is replayed.
    panelItem->SetActive(false);
    for (int i = 0; i < count; ++i) {
        const Ref<Node> cell = Instantiate(cellTemplate, panelItem);
        // With 22 cells, cell 1 gets place 0, cell 0 gets -1, cell 18 gets 17 and cell 19 goes
        // round to -4.
        const int place = (i - kTargetCell + kPlacesBehind) % count - kPlacesBehind;
        cell->SetLocalPosition({place * pitch, 0});
        MoveItemGacha& mover = *cell->Get<MoveItemGacha>();
        mover.scrollPanel = this;
        mover.endPosition = {-kPlacesBehind * pitch, 0};
        // The two ends lie exactly count pitches apart, so a cell that goes round keeps its
        // distance from its neighbours.
        mover.startPosition = {(count - kPlacesBehind) * pitch, 0};
        rewardMain.push_back(cell->GetInChildren<DailyGiftItem>(Search::IncludeInactive));
    }
}

void ScrollItemPanel::StartScrollGacha(std::span<const Ref<Giftable>> table, int targetIndex,
                                       Gifts giftList) {
    const int count = Count(table);
    // The cells are made on the first spin and used again, so later tables must have the same
    // length.
    if (rewardMain.empty()) MakeCells(count);
    // Adding count keeps the index from going negative: for target 0 in a table of 22, cell 0
    // shows entry 21 and cell 1 shows entry 0.
    for (int i = 0; i < count; ++i)
        rewardMain[i]->UpdateView(table[(targetIndex - kTargetCell + i + count) % count], false,
                                  /*gachaPopup=*/true);
    giftListIndex = std::move(giftList);
    finish = false;
    SetSpinning(true);
    Get<UIController>()->Show();
}

void ScrollItemPanel::OnFixedStep() {
    if (!isSpinning()) return;
    // Once finish is set the strip only slows down. With a maxSpeed of 40 and a minSpeed of 4, it
    // speeds up for 10 steps and slows for 18.
    speed += finish ? -kSlowDownPerStep : kSpeedUpPerStep;
    if (speed >= maxSpeed) finish = true;
    if (finish && speed <= minSpeed) OnClickStopScroll();
}

void ScrollItemPanel::OnClickStopScroll() {
    // Ignores a click on stop that comes after the strip has stopped by itself.
    if (!isSpinning()) return;
    // Taking the gifts out of the member leaves nothing for Settle to grant a second time.
    const Gifts won = std::exchange(giftListIndex, {});
    SetSpinning(false);
    // The strip's cells start afresh once the result is closed. The popup keeps its own title: the result is
    // the player's win, and a "No" over it would say otherwise.
    GiftPopup::Open(won, {.description = " ", .onHideAction = {this, [this] { ReEnable(); }}});
    GameAnalyticsI::LogGiftAble(SourceCurrencyName::gacha, "normal", 0, won);
}

void ScrollItemPanel::SetSpinning(bool spinning) {
    // The movers copy this speed, so the strip starts from a standstill and stands still after a
    // stop.
    speed = 0;
    MenuSceneController::instance->disableBack = spinning;
    stopButton->SetActive(spinning);
    for (const Ref<Node>& part : whenStopped) part->SetActive(!spinning);
    luckyPoints->UpdateLuckyPoint();
    // Cells go back to their home places at the start and at the stop, so even a spin that is cut
    // short shows the winner at the pointer.
    ReEnable();
}

void ScrollItemPanel::Settle() {
    if (!isSpinning()) return;
    // Pays a spin that can't finish on screen: the gifts are granted with no popup.
    GrantGifts(std::exchange(giftListIndex, {}));
    if (MenuSceneController::instance) MenuSceneController::instance->disableBack = false;
}

void ScrollItemPanel::ReEnable() {
    Replay(*panelItem);
}

void ScrollItemPanel::OnHide() {
    Get<UIController>()->Hide();
}

}  // namespace qm
