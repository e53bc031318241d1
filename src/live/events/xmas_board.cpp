/*
 * Runs the seasonal event's screen, on which socks buy gifts, a reshuffle or the event plane.
 * Refresh draws the balance and the gifts, then starts the countdown to the next free reshuffle.
 * Purchases go through Pay, which takes the socks or opens the panel for too few, and redraw the
 * balance afterwards. The gifts on show are kept as indexes in the game's data, so LoadGift has to
 * run after each Shuffle for the cells to match them.
 */
#include "live/events/xmas_board.h"

#include <algorithm>

#include "core/popups/gift_popup.h"
#include "core/sound/play_default.h"
#include "core/util/display_format.h"
#include "core/util/time_stamp.h"
#include "data/data_manager.h"
#include "data/game_data.h"
#include "data/player_prefs_manager.h"
#include "data/prefs/game_clock.h"
#include "engine/base/format.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "hangar/planes/plane_progress.h"
#include "live/events/event_clock.h"
#include "services/ads_analytics/ads/video_offer.h"
#include "services/ads_analytics/analytics/game_analytics_i.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

constexpr int kEventPlane = static_cast<int>(GiftPlaneType::Santa);
constexpr double kReshuffleMinutes = 12 * 60;
// Width over height: a 1080 by 2400 screen gives 0.45 and counts as tall, while 1080 by 1920 gives
// 0.56 and does not.
constexpr float kTallAspect = 0.5f;

bool OwnsEventPlane() {
    return GameData::OpenShip() || Saved::playerPlaneDataList().at(kEventPlane).IsAvailable();
}

// The stored date is when the next reshuffle falls due, not when the last one happened; CountTime
// reads it back that way.
double ScheduleReshuffle() {
    const double due = AddMinutes(GameClock::LocalNow(), kReshuffleMinutes);
    StoreDate(GameData::DateTimeLastResetGift, due);
    return due;
}

}  // namespace

QM_REGISTER(XmasShowGift);
QM_REGISTER(ElementRewardXmas);
QM_REGISTER(ScaleCanvasXmas);
QM_REGISTER(XmasBoard);

void ElementRewardXmas::Describe(Fields& fields) {
    fields.Require("btnBuy", btnBuy);
    fields.Require("imgContent", imgContent);
    fields.Require("txtCoins", txtCoins);
    fields.Require("number", number);
    fields.Require("card", card);
}

void ElementRewardXmas::Show(Ref<Giftable> gift, const SpecialEventResource& entry) {
    const std::string total = gift->Total();
    imgContent->SetPicture(gift->Thumbnail());
    txtCoins->SetText(ToFullNumberString(entry.eventPointRequire));
    // A single item needs no count, so "1" shows nothing while "25" shows as "+ 25".
    number->SetText(total == "0" || total == "1" ? "" : "+ " + total);
    card->SetActive(!entry.shipCards.empty());
}

void XmasShowGift::Describe(Fields& fields) {
    fields.Add("reward", reward);
    fields.Add("txtNumber", txtNumber);
}

// The picture and the number are optional in the layout, so each is tested; the popup opens either
// way.
void XmasShowGift::ShowGift(Ref<Giftable> gift) {
    if (reward) reward->SetPicture(gift->Thumbnail());
    if (txtNumber) txtNumber->SetText(gift->Total());
    GiftPopup::Open({gift}, {.title = "", .description = ""});
}

void ScaleCanvasXmas::Describe(Fields& fields) {
    fields.Require("gridLayout", gridLayout);
    fields.Add("rows", rows);
    fields.Add("margin", margin);
}

void ScaleCanvasXmas::OnCreate() {
    const bool isTall = Screen::size().x / Screen::size().y < kTallAspect;
    const float cell = isTall ? 180 : 170;
    const Vec2 spacing{40, isTall ? 170 : 100};
    gridLayout->SetCellSize(Vec2(cell));
    gridLayout->SetSpacing(spacing);
    // There is one gap fewer than there are rows. Two rows come to 2 * 180 + 170 = 530 on a tall
    // screen and 2 * 170 + 100 = 440 on others.
    const float gridHeight = rows * cell + (rows - 1) * spacing.y;
    // The grid may be scaled within the board, so its height is converted before the margin, which
    // is already in the board's units, is added.
    Get<UiRect>()->SetHeight(gridHeight * gridLayout->node->LocalScale().y + margin);
}

void XmasBoard::Describe(Fields& fields) {
    fields.Require("resourceData", resourceData);
    fields.Require("elementReward", elementReward);
    fields.Require("content", content);
    fields.Require("txtCurrentSock", txtCurrentSock);
    fields.Require("totalSockText", totalSockText);
    fields.Require("progress", progress);
    fields.Require("txtReset", txtReset);
    fields.Require("txtTimeSecondsReset", txtTimeSecondsReset);
    fields.Require("planeBox", planeBox);
    fields.Require("planePrice", planePrice);
    fields.Require("animBox", animBox);
    fields.Require("planeOwned", planeOwned);
    fields.Require("panelOpenShip", panelOpenShip);
    fields.Require("notEnoughSock", notEnoughSock);
    fields.Require("collectSock", collectSock);
    fields.Require("txtBuySock", txtBuySock);
    fields.Require("showGift", showGift);
    fields.Require("sockVideoButton", sockVideoButton);
    fields.Require("socksPerVideo", socksPerVideo);
    fields.Operation("BtnClickReset", &XmasBoard::BtnClickReset);
    fields.Operation("OpenShipSanta", &XmasBoard::OpenShipSanta);
    fields.Operation("WatchVideoForSocks", &XmasBoard::WatchVideoForSocks);
}

void XmasBoard::Refresh() {
    if (!IsLive()) return;
    txtReset->SetText(Format("Reset {0}", resourceData->data.socksReset));
    SetCurrenSock();
    if (!resourceData->IsOpenToPlayer() || resourceData->data.allEventGiftResource.empty()) return;
    LoadGift();
    // Refresh runs both when the screen opens and when the controller applies new event data.
    // Without this stop, two countdowns could write the same text and reshuffle separately.
    countingDown.Stop();
    countingDown = Run(CountTime());
}

// Counts down to each free reshuffle. One that fell due while the screen was closed happens at once.
Routine XmasBoard::CountTime() {
    std::optional<double> due = StoredDate(GameData::DateTimeLastResetGift);
    if (!due) {
        ScheduleReshuffle();
        due =
            GameClock::LocalNow() + static_cast<double>(resourceData->data.totalResetTime) * kMillisPerSecond;
    }
    for (;;) {
        // Tested before the text is written, so a passed date is replaced before it can be shown.
        // The new date counts from now: after 30 hours away the board is reshuffled once, not
        // twice, and the next turn is 12 hours off.
        if (SecondsUntil(*due) <= 0) {
            due = ScheduleReshuffle();
            resourceData->Shuffle();
            LoadGift();
        }
        txtTimeSecondsReset->SetText(ToAllHourTimeString(SecondsUntil(*due)));
        co_await RealSeconds(1);
    }
}

void XmasBoard::LoadGift() {
    // The old cells go first, or each reload would add its gifts below the earlier ones.
    content->DestroyChildren();
    for (const int index : resourceData->Board()) {
        const Ref<Giftable> gift = resourceData->GetGift(index);
        // An entry that yields no gift leaves no cell, so the board can show fewer gifts than it
        // has indexes.
        if (!gift) continue;
        const SpecialEventResource& entry = resourceData->data.allEventGiftResource.at(index);
        const Ref<ElementRewardXmas> cell = Instantiate(elementReward, content);
        cell->Show(gift, entry);
        // The price is copied into the handler, so a cell charges what it showed when it was
        // drawn.
        cell->btnBuy->onClick.Connect(this,
                                      [this, gift, price = entry.eventPointRequire] { Buy(gift, price); });
    }
}

void XmasBoard::Buy(Ref<Giftable> gift, int price) {
    // Payment comes first, and a refusal ends the purchase before anything is logged or given. The
    // cell stays on the board, so the same gift can be bought again.
    if (!Pay(price)) return;
    GameAnalyticsI::LogXmasAction("buy_item_xmas", price);
    showGift->ShowGift(gift);
    SetCurrenSock();
}

// A paid reshuffle leaves the stored due date alone, so the free one still comes at its time.
void XmasBoard::BtnClickReset() {
    if (!Pay(resourceData->data.socksReset)) return;
    resourceData->Shuffle();
    LoadGift();
    SetCurrenSock();
}

void XmasBoard::OpenShipSanta() {
    const int price = resourceData->data.maxSock;
    // Pay stands last because it takes the socks: an owner, or a price that is not positive, stops
    // the test before anything is charged.
    if (price <= 0 || OwnsEventPlane() || !Pay(price)) return;
    GameData::OpenShip.Set(true);
    SetDataUnlock(kEventPlane);
    GameAnalyticsI::LogXmasAction("open_ship_santa", 1);
    PlayEffect(SoundType::UpgradeSuccess);
    panelOpenShip->Show();
    SetCurrenSock();
}

bool XmasBoard::HasSockVideoToday() {
    return Saved::sockVideosToday() < DataManager::Instance().sockVideoMaxDaily;
}

void XmasBoard::WatchVideoForSocks() {
    if (!HasSockVideoToday()) return;
    const auto paid = [this] {
        // The video is counted when it pays out, not when it is offered. A stored count below zero
        // is taken as zero, so -1 becomes 1 here.
        Saved::sockVideosToday.Set(std::max(Saved::sockVideosToday(), 0) + 1);
        BuySock(socksPerVideo);
    };
    OfferVideo({.position = RewardedPositionType::MainMenuScreen, .rewarded = {this, paid}});
}

// Adds socks without charging for them; the caller must have settled what they cost.
void XmasBoard::BuySock(int socks) {
    Saved::AddMoney(GameCurrencyType::Sock, socks);
    GameAnalyticsI::LogXmasAction("buy_socks_xmas", socks);
    txtBuySock->SetText(Format("+{0}", socks));
    collectSock->Show();
    SetCurrenSock();
}

bool XmasBoard::Pay(int price) {
    if (SpendSocks(price)) return true;
    // Set before the panel appears, so that it offers a video just when the day still has one
    // left.
    sockVideoButton->SetActive(HasSockVideoToday());
    notEnoughSock->Show();
    return false;
}

void XmasBoard::SetCurrenSock() {
    const int socks = Saved::GetMoneyWithType(GameCurrencyType::Sock);
    const int goal = resourceData->data.maxSock;
    txtCurrentSock->SetText(ToFullNumberString(socks));
    // Every sock held was collected once, whatever the stored tally says.
    const int collected = std::max(ToInt(Saved::totalSockXmas()), socks);
    totalSockText->SetText(Format("{0}/{1}", collected, goal));
    progress->SetNormalizedValue(Ratio(static_cast<float>(collected), static_cast<float>(goal)));
    planePrice->SetText(ToFullNumberString(goal));
    planeBox->SetActive(!OwnsEventPlane());
    planeOwned->SetActive(OwnsEventPlane());
    // This compares the socks in hand, not the collected total. With a goal of 1000, 1200
    // collected and 400 left, the text reads 1200/1000 but the box does not shine.
    animBox->SetActive(!OwnsEventPlane() && socks >= goal);
}

}  // namespace qm
