/*
 * Runs the wheel from ticket to prize. A click on start takes a ticket and picks the winning slot
 * at once; the motion then only acts out that choice, and OnFixedStep pays when the wheel comes to
 * rest. checkSpin marks a spin whose prize is still owed, and both ways of paying clear it first,
 * so a spin pays once even if the screen closes midway. Refreshing turns the same wheel but leaves
 * checkSpin off, so its end pays nothing.
 */
#include "hangar/gacha/gacha_cicle.h"

#include "core/popups/gift_popup.h"
#include "core/sound/play_default.h"
#include "core/sound/sound_manager.h"
#include "core/widgets/daily_gift_item.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "data/rewards/gifts.h"
#include "engine/base/format.h"
#include "engine/text/localization.h"
#include "hangar/gacha/gacha_odds.h"
#include "hangar/widgets/spending.h"
#include "shell/menu/menu_scene_controller.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

constexpr IntKey kFirstGacha{"FirstGacha"};
constexpr GameCurrency kTicketPrice{GameCurrencyType::Diamond, 20};
constexpr int kTicketsInPack = 10;
constexpr float kResultInterval = 0.5f;

GachaGroup& GroupOf(int slot) {
    return *DataManager::Instance().gacha.at(slot);
}

void BlockBackKey(bool blocked) {
    // The menu controller may be gone when a spin is settled on disable or quit.
    if (MenuSceneController::instance) MenuSceneController::instance->disableBack = blocked;
}

}  // namespace

QM_REGISTER(GachaCicle);
QM_REGISTER(SoundCheckGacha);

void GachaCicle::Describe(Fields& fields) {
    fields.Add("speed", motion.speed);
    fields.Require("costGachaRefresh", costGachaRefresh);
    fields.Require("soundGacha", soundGacha);
    fields.Require("soundDoneGacha", soundDoneGacha);
    fields.Require("table", table);
    fields.Require("reward", reward);
    fields.Require("buttons", buttons);
    fields.Require("gachaTicketText", gachaTicketText);
    fields.Require("freeRefreshText", freeRefreshText);
    fields.Require("refreshPrice", refreshPrice);
    fields.Require("costRefreshText", costRefreshText);
    fields.Require("fxButton", fxButton);
    fields.Require("blockObject", blockObject);
    fields.Add("gachaNotify", gachaNotify);
    fields.Require("popup1Ticket", popup1Ticket);
    fields.Require("buySuccessTicketPopup", buySuccessTicketPopup);
    fields.Require("popupIAPGachaTicket", popupIAPGachaTicket);
    fields.Require("resultPanel", resultPanel);
    fields.Require("resultGrid", resultGrid);
    fields.Require("resultClaimButton", resultClaimButton);
    fields.Require("resultCell", resultCell);
    fields.Add("onRefreshed", onRefreshed);
    fields.Operation("OnShown", &GachaCicle::OnShown);
    fields.Operation("OnHidden", &GachaCicle::OnHidden);
    fields.Operation("OnClickStartButton", &GachaCicle::OnClickStartButton);
    fields.Operation("NewGacha", &GachaCicle::NewGacha);
    fields.Operation("OnCLickGemBuyBtn", &GachaCicle::OnCLickGemBuyBtn);
    fields.Operation("OnBuySuccess10Ticket", &GachaCicle::OnBuySuccess10Ticket);
    fields.Operation("HideGacha", &GachaCicle::HideGacha);
    fields.Operation("OnClickViewRewardDropRate", &GachaCicle::OnClickViewRewardDropRate);
    fields.Operation("ShowResults", &GachaCicle::ShowResults);
}

void GachaCicle::OnEnable() {
    checkBack = false;
    motion.Rest();
    // This must come before RefreshGacha, which makes the screen busy again until its turn ends.
    SetBusy(false);
    // The first visit draws rewards for the slots. Later visits show what the groups already hold,
    // so reopening the screen does not change the offer.
    if (kFirstGacha() == 0) {
        kFirstGacha.Set(1);
        RefreshGacha();
    } else {
        LoadGacha();
    }
    table->SetLocalRotation(motion.angle());
    ShowRefreshPrice();
}

void GachaCicle::OnDisable() {
    // Closing the screen in mid-spin would otherwise lose the ticket and the prize.
    SettleSpin();
}

void GachaCicle::OnShown() {
    if (SoundManager::instance) SoundManager::instance->PlayMusic(soundGacha);
    if (gachaNotify) gachaNotify->SetActive(false);
}

void GachaCicle::OnHidden() {
    PlayMusic(Random::Int(0, 2) == 0 ? SoundType::MenuMusic1 : SoundType::MenuMusic2);
}

void GachaCicle::OnFixedStep() {
    // The stock of free refreshes refills by itself, and videos draw on it too.
    if (shownRefreshes != Saved::gachaRefresh()) ShowRefreshPrice();

    // The phase is read before and after the step, so the end of a turn is noticed in just one
    // step. A wheel that was already idle goes no further than the return.
    const bool wasTurning = motion.phase() != WheelMotion::Phase::Idle;
    motion.Step(Time::Delta());
    table->SetLocalRotation(motion.angle());
    if (!wasTurning || motion.phase() != WheelMotion::Phase::Idle) return;
    // The phase is Idle by now, so this can also light the ticket effect again.
    SetBusy(false);
    if (checkSpin) UpdateRewardItem();
}

// ---- What it shows

void GachaCicle::LoadGacha() {
    for (int i = 0; i < Count(reward); ++i) {
        const Ref<Giftable> item = GroupOf(i).CurrentItem();
        reward[i]->mainText->SetText(item->Total());
        reward[i]->itemImage->SetPicture(item->Thumbnail());
        // A plane's card has only the plane for a picture.
        const Ref<PlaneCardGift> card = item.As<PlaneCardGift>();
        reward[i]->contentItem->SetActive(card && card->cardType != CardType::Mutil);
    }
    // The groups decide which slots are locked, so the locks are set again whenever the slots are
    // filled.
    CheckReward();
}

void GachaCicle::CheckReward() {
    for (int i = 0; i < Count(reward); ++i) reward[i]->SetUnavailable(!GroupOf(i).canreward());
}

void GachaCicle::AddNumberTicket() {
    gachaTicketText->SetText(ToText(Saved::ticket()));
    // The effect invites a spin, so it needs both a ticket and a wheel at rest.
    fxButton->SetActive(Saved::ticket() > 0 && motion.phase() == WheelMotion::Phase::Idle);
}

void GachaCicle::ShowRefreshPrice() {
    // Keeps the number on show, so that OnFixedStep redraws only after a change. It starts at -1,
    // which differs from an empty stock of 0.
    shownRefreshes = Saved::gachaRefresh();
    freeRefreshText->node->SetActive(shownRefreshes > 0);
    freeRefreshText->SetText(Localize("wheel_free_refreshes", shownRefreshes));
    refreshPrice->SetActive(shownRefreshes <= 0);
    costRefreshText->SetText(ToText(costGachaRefresh.value));
}

void GachaCicle::SetBusy(bool busy) {
    for (const Ref<Button>& button : buttons) button->SetInteractable(!busy);
    blockObject->SetActive(busy);
    // The ticket effect depends on the motion's phase, so callers start or rest the motion before
    // they call SetBusy.
    AddNumberTicket();
}

void GachaCicle::OnClickViewRewardDropRate() {
    fxButton->SetActive(false);
}

// ---- Refreshing and spinning

void GachaCicle::NewGacha() {
    if (Saved::gachaRefresh() > 0) {
        Saved::gachaRefresh.Set(Saved::gachaRefresh() - 1);
        RefreshGacha();
        return;
    }
    // The price is taken inside the callback, right before the new rewards are drawn.
    const auto pay = [this] {
        Saved::SubtractMoney(costGachaRefresh);
        RefreshGacha();
    };
    IfAffordable(costGachaRefresh, {this, pay});
}

void GachaCicle::RefreshGacha() {
    motion.BeginRefresh();
    SetBusy(true);
    // Every group moves to a new reward before LoadGacha reads them, or the slots would show the
    // old ones.
    for (int i = 0; i < Count(reward); ++i) GroupOf(i).TakeNewDelegate();
    LoadGacha();
    onRefreshed.Emit();
}

void GachaCicle::OnClickStartButton() {
    // checkBack means that the screen is closing. A second click during a turn is held off by
    // SetBusy, which disables the buttons, and not by these checks.
    if (checkBack || watchVideo || Saved::ticket() <= 0) return;
    Saved::ticket.Add(-1);
    checkSpin = true;
    // The slot is settled before the wheel moves: BeginSpin needs it as its goal, and SettleSpin
    // can pay it at any moment of the turn.
    RandomItem();
    motion.BeginSpin(targetIndex);
    SetBusy(true);
    BlockBackKey(true);
}

void GachaCicle::RandomItem() {
    // A roll that falls to no slot keeps the previous targetIndex. If the groups that still have
    // rewards add up to 80, this happens for rolls 80 to 99.
    targetIndex =
        WheelSlotFor(DataManager::Instance().gacha, Random::Int(0, kWheelRolls)).value_or(targetIndex);
}

void GachaCicle::UpdateRewardItem() {
    // Cleared before the popup opens, so that closing the screen later does not pay again through
    // SettleSpin.
    checkSpin = false;
    BlockBackKey(false);
    PlayClip(soundDoneGacha);
    const Gifts prize = WheelPrize(GroupOf(targetIndex).CurrentItem(), Saved::isPremium());
    GiftPopup::Open(prize, {.description = " "});
    GameAnalyticsI::LogGiftAble(SourceCurrencyName::gacha, "wheel", 0, prize);
}

void GachaCicle::SettleSpin() {
    // The exchange reads and clears the flag in one go: when a disable is followed by a quit, the
    // second call finds nothing owed.
    if (!std::exchange(checkSpin, false)) return;
    BlockBackKey(false);
    // The gifts are granted directly, with no popup, because the screen is going away.
    GrantGifts(WheelPrize(GroupOf(targetIndex).CurrentItem(), Saved::isPremium()));
}

void GachaCicle::HideGacha() {
    if (checkSpin) return;
    // Blocks a new spin while the popup closes. OnEnable lifts it again.
    checkBack = true;
    Get<UIController>()->Hide();
}

// ---- Tickets

void GachaCicle::OnCLickGemBuyBtn() {
    const auto buy = [this] {
        Saved::ticket.Add(1);
        AddNumberTicket();
        popup1Ticket->Show();
        Spend(kTicketPrice, "1ticket", CategorizeName::lucky_wheel_ticket);
    };
    IfAffordable(kTicketPrice, {this, buy});
}

void GachaCicle::OnBuySuccess10Ticket() {
    popupIAPGachaTicket->Hide();
    // The pack was paid for before this call, so no currency is taken here.
    Saved::ticket.Add(kTicketsInPack);
    AddNumberTicket();
    buySuccessTicketPopup->Show();
}

// ---- The list of results

Routine GachaCicle::UpdateViewItem(int count) {
    resultPanel->Show();
    // The claim button stays hidden until the whole list is out, which takes 0.5 seconds for one
    // result and 5 seconds for ten.
    resultClaimButton->SetActive(false);
    resultGrid->DestroyChildren();
    co_await Seconds(kResultInterval);
    // The first cell uses the slot that the last spin left in targetIndex. It is listed here but
    // not granted.
    ListResult();
    if (count > 1) co_await UpdateView10Item();
    // Listing takes rewards out of the groups, and some may now be used up.
    CheckReward();
    resultClaimButton->SetActive(true);
}

Routine GachaCicle::UpdateView10Item() {
    // Starts at 1 because the first result is already listed, which leaves nine draws whatever
    // count above 1 was asked for.
    for (int i = 1; i < kTicketsInPack; ++i) {
        co_await Seconds(kResultInterval);
        RandomItem();
        ListResult();
        // Granted after ListResult, so that the player gets the same item that the new cell shows.
        GrantGifts({GroupOf(targetIndex).CurrentItem()});
    }
}

void GachaCicle::ListResult() {
    GachaGroup& group = GroupOf(targetIndex);
    group.TakeRewardItem();
    Instantiate(resultCell, resultGrid)->UpdateView(group.CurrentItem(), false, /*gachaPopup=*/true);
}

void SoundCheckGacha::Describe(Fields& fields) {
    fields.Require("clip", clip);
    fields.Add("onPeg", onPeg);
}

void SoundCheckGacha::OnContactEnter(Collider&) {
    PlayClip(clip);
    onPeg.Emit();
}

}  // namespace qm
