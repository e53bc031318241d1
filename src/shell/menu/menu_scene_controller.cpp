/*
 * Runs the main menu: it refreshes what the player sees, opens screens and pays out what is due on
 * arrival. Other scenes leave a wanted screen in saved values, and OnStart passes it to
 * QuickGoToScreen, the same route that the GoTo operation takes. That method sends each
 * destination to a helper which decides what is closed first and whether the tab bar moves.
 * Arrival popups form a chain in which hiding one asks for the next. The two battle buttons share
 * a short guard, so that taps on both do not open two things.
 */
#include "shell/menu/menu_scene_controller.h"

#include "core/events/event_dispatcher.h"
#include "core/events/event_manager.h"
#include "core/popups/gift_popup.h"
#include "core/popups/info_popup.h"
#include "core/sound/play_default.h"
#include "core/util/time_stamp.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/data_signals.h"
#include "data/player_prefs_manager.h"
#include "data/rewards/gifts.h"
#include "economy/gifts/gift_code_rewards.h"
#include "engine/animation/animator.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "engine/ui/web_image.h"
#include "live/ranks/leaderboard_manager.h"
#include "services/ads_analytics/analytics/game_analytics_i.h"
#include "services/ads_analytics/house_ads/olv_data.h"
#include "services/backend/vexmoor_player_prefs.h"
#include "shell/level/pre_item_choice.h"
#include "shell/map/map_scene_controller.h"
#include "shell/menu/hidden_package.h"
#include "shell/menu/menu_bottom_button_controler.h"
#include "shell/menu/monthly_packs.h"
#include "shell/menu/showcase.h"
#include "shell/session/session.h"
#include "shell/settings/pages.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

constexpr int kLevelsBeforeEndless = 10;
constexpr float kTapGuardSeconds = 0.5f;
constexpr float kPackRewardDelay = 2;
// These number the pages inside the shop, not the tabs of the bottom bar, where 1 is home and 2 is
// the shop.
constexpr int kCurrencyShopTab = 1;
constexpr int kCardShopTab = 2;
// Stored in viewLevelIndex when there is no level to reopen.
constexpr int kNoLevel = -1;
// An opening animation that lasted longer than this would still be partway through when first
// drawn.
constexpr float kLongerThanAnyOpening = 1;

void Open(Ref<UIController> screen, bool animated = true) {
    // A null screen is passed over, which lets ShowStarterPack hand on an offer that it did not
    // find.
    if (!screen) return;
    screen->Show();
    // Runs the opening animation to its end before anything is drawn.
    if (!animated && screen->isPlaying()) screen->animator()->Advance(kLongerThanAnyOpening);
}

}  // namespace

QM_REGISTER(MenuSceneController);

void MenuSceneController::Describe(Fields& fields) {
    SceneController::Describe(fields);
    fields.Require("planeShopCanvas", planeShopCanvas);
    fields.Require("mapCanvas", mapCanvas);
    fields.Require("mapScene", mapScene);
    fields.Require("endlessPrepareCanvas", endlessPrepareCanvas);
    fields.Require("petShop", petShop);
    fields.Require("gacharow", gacharow);
    fields.Require("xmasEvent", xmasEvent);
    fields.Require("worldBossPanel", worldBossPanel);
    fields.Require("premiumPopup", premiumPopup);
    fields.Require("dailyGiftPopup", dailyGiftPopup);
    fields.Require("endlessMenuPopup", endlessMenuPopup);
    fields.Require("starterPackCanvas", starterPackCanvas);
    fields.Require("starterPackDiscountCanvas", starterPackDiscountCanvas);
    fields.Require("selectShopTab", selectShopTab);
    fields.Require("navigationTree", navigationTree);
    fields.Require("menuBottomButtonControler", menuBottomButtonControler);

    fields.Require("starterPackButton", starterPackButton);
    fields.Require("starterPackDiscountButton", starterPackDiscountButton);
    fields.Require("dailyGiftNotify", dailyGiftNotify);
    fields.Require("gachaNotify", gachaNotify);
    fields.Add("gachaRowNotify", gachaRowNotify);
    fields.Require("vipBtn", vipBtn);
    fields.Require("unVipBtn", unVipBtn);
    fields.Require("notifyStarRankReward", notifyStarRankReward);
    // Lists that a menu may leave empty.
    fields.Add("testButton", testButton);

    fields.Require("playerPlane", playerPlane);
    fields.Require("leftPet", leftPet);
    fields.Require("rightPet", rightPet);
    fields.Require("leftPetBackground", leftPetBackground);
    fields.Require("rightPetBackground", rightPetBackground);
    fields.Require("playerNameText", playerNameText);
    fields.Require("avataMenu", avataMenu);
    fields.Require("starRank", starRank);
    fields.Require("textStarRankNext", textStarRankNext);
    fields.Add("deviceGifts", deviceGifts);

    // Jumps made from the menu itself are animated; the one on arrival, in OnStart, is not.
    fields.Operation("GoTo", [this](QuickViewScreen screen) { QuickGoToScreen(screen, true); });
    fields.Operation("HideAllNavigationObject", &MenuSceneController::HideAllNavigationObject);
    fields.Operation("ShowPopup", &MenuSceneController::ShowPopup);
    fields.Operation("DisplayPlayerPlane", &MenuSceneController::DisplayPlayerPlane);
    fields.Operation("DisplayPet", &MenuSceneController::DisplayPet);
    fields.Operation("UpdatePlayerInfo", &MenuSceneController::UpdatePlayerInfo);
    fields.Operation("CheckStarRank", &MenuSceneController::CheckStarRank);
    fields.Operation("CheckNotifyGacha", &MenuSceneController::CheckNotifyGacha);
    fields.Operation("CheckVipTicket", &MenuSceneController::CheckVipTicket);
    fields.Operation("OnclickPlayEndless", &MenuSceneController::OnclickPlayEndless);
    fields.Operation("OnclickWorldBoss", &MenuSceneController::OnclickWorldBoss);
    fields.Operation("ShowPopupBattleComing", &MenuSceneController::ShowPopupBattleComing);
    fields.Operation("NewStarRank", &MenuSceneController::NewStarRank);
    fields.Operation("Rate", &MenuSceneController::Rate);
}

void MenuSceneController::OnCreate() {
    SceneController::OnCreate();
    // The first controller to be created keeps the shared instance.
    if (!instance) instance = this;
    RegisterListener(EventID::OnPlayerPlaneChanged, this, &MenuSceneController::DisplayPlayerPlane);
    RegisterListener(EventID::OnPlayerDailyRewardReceived, this,
                     [this] { dailyGiftNotify->SetActive(false); });
    for (const Ref<Node> button : testButton) button->SetActive(false);
    PreItemChoice::ClearApplied();
    CheckStarRank();
    // The rank's title is written in the language of the moment; a change in the settings writes it again.
    Localization::LanguageChanged().Connect(this, &MenuSceneController::CheckStarRank);
    // Once a day, and only while the day's gift is still to be claimed.
    if (Saved::checkFirstShowDailyGift() && !Saved::isTutorial() && Saved::isDailyGiftNotify()) {
        Open(dailyGiftPopup);
        // Cleared as soon as the popup opens, so returning to the menu does not open it again,
        // even if the gift was left unclaimed.
        Saved::checkFirstShowDailyGift.Set(false);
    }
}

void MenuSceneController::OnEnable() {
    starterPackButton->SetActive(!Saved::starterPack());
    // Idle time is counted afresh each time the menu is enabled. The saved counter changes only
    // when IdleTimeCount next writes to it, a minute later at most.
    playerIdleMinutes = 0;
    CheckNotifyGacha();
    CheckVipTicket();
    if (Saved::showPremiumPopup()) {
        Open(premiumPopup);
        Saved::showPremiumPopup.Set(false);
    }
    UpdatePlayerInfo();
    // Registered on enabling and removed in OnDisableBeforeQuit; the two must stay paired.
    RegisterListener(EventID::OnPlayerChangeName, this, &MenuSceneController::UpdatePlayerInfo);
    Run(CheckPack30DailyReward());
}

void MenuSceneController::OnStart() {
    LeaderboardManager::Instance();  // Its first use reports a score that the backend lacks.
    GiftCodeRewards::SettleOpenCode();
    EventManager::TriggerEvent(HiddenPackage{QuickViewScreen::Menu});
    // Takes the player straight to the screen that was asked for before this scene loaded, with no
    // slide or opening animation for most destinations.
    QuickGoToScreen(Saved::quickViewScreen(), false);
    DisplayPlayerPlane();
    DisplayPet();
    dailyGiftNotify->SetActive(Saved::isDailyGiftNotify());
    Run(IdleTimeCount());
    GameAnalyticsI::LogEventStartScene(Scenes::ActiveName());
    // The music alternates with the number of plays: 4 gives the first tune, 5 the second.
    PlayMusic(Saved::playCount() % 2 == 0 ? SoundType::MenuMusic1 : SoundType::MenuMusic2);
}

void MenuSceneController::OnDisableBeforeQuit() {
    RemoveListener(EventID::OnPlayerChangeName, this);
}

void MenuSceneController::OnAppPause(bool paused) {
    // Only the return to the app matters: the time left for the world boss may be out of date
    // after a pause.
    if (!paused) LeaderboardManager::Instance()->LoadRemainSeconsWorldBoss();
}

// ---- Navigation

void MenuSceneController::QuickGoToScreen(QuickViewScreen screen, bool animated) {
    // The tutorial drops every quick jump, both the one on arrival and those from buttons.
    if (Saved::isTutorial()) return;
    switch (screen) {
        using enum QuickViewScreen;
        case PlaneShop:
            OpenFromHome(planeShopCanvas, animated);
            // Only an arrival can have a level waiting to be reopened; a tap on the plane shop
            // within the menu leaves the map alone.
            if (!animated) ReopenViewedLevel();
            return;
        case Map: return OpenFromHome(mapCanvas, animated);
        case EndlessPrepare: return OpenFromHome(endlessPrepareCanvas, animated);
        case PetShop: return OpenFromHome(petShop, animated);
        case GoldShop:
        // Gold and diamonds share one page of the shop.
        case DiamondShop: return OpenShop(kCurrencyShopTab, animated);
        case CardShop: return OpenShop(kCardShopTab, animated);
        case EnergyShop: return Open(energyRecharge, animated);
        case Rank: return OpenTab(MenuBottomButtonControler::kRankTab, animated);
        // The screens opened by OpenAlone play their opening animation even on arrival, since that
        // helper takes no animated flag.
        case WorldBoss: return OpenAlone(worldBossPanel);
        case GachaRowScreen: return OpenAlone(gacharow);
        case XmasScreen: return OpenAlone(xmasEvent);
        // These values name no screen that the menu can open, so they leave it as it is.
        case None:
        case Menu:
        case PvPMenu:
        case PassedStage: return;
    }
}

void MenuSceneController::OpenFromHome(Ref<UIController> screen, bool animated) {
    // The slide to the home tab is needed only when the player may be on another tab. On arrival
    // the tab bar already starts at home.
    if (animated) menuBottomButtonControler->ChangeViewPanel(MenuBottomButtonControler::kHomeTab);
    Open(screen, animated);
}

void MenuSceneController::OpenAlone(Ref<UIController> screen) {
    // Both calls come before Open, so that they act on what was open earlier and not on the new
    // screen.
    HideAllNavigationObject();
    BackPhysicalPopup();
    Open(screen);
}

void MenuSceneController::OpenTab(int tab, bool animated) {
    // On arrival there is nothing to close, so the page is simply set in place.
    if (!animated) return menuBottomButtonControler->ShowAtOnce(tab);
    HideAllNavigationObject();
    BackPhysicalPopup();
    menuBottomButtonControler->ChangeViewPanel(tab);
}

void MenuSceneController::OpenShop(int shopTab, bool animated) {
    OpenTab(MenuBottomButtonControler::kShopTab, animated);
    // The page is chosen after the shop's tab has been brought up, so the signal reaches a shop
    // that is already on its way in.
    selectShopTab.Emit(shopTab);
}

void MenuSceneController::ReopenViewedLevel() {
    const int level = Saved::viewLevelIndex();
    if (level == kNoLevel) return;
    // The map comes first because its OnEnable puts the plane at the level viewed last.
    // SelectLevel then moves the plane to the reopened level and opens its panel, or explains why
    // the level is locked.
    mapCanvas->Show();
    Log::Info("PlayerPrefsManager.viewLevelIndex {}", level);
    mapScene->SelectLevel(level);
    // The request is good for one arrival; left in place, it would reopen the level the next time
    // too.
    Saved::viewLevelIndex.Set(kNoLevel);
}

void MenuSceneController::OnPhysicalBackClicked() {
    // A screen comes first: it covers the tabs, so a change of tab behind it would look like a dead key.
    if (navigationTree.GoBack()) return;
    // From any other tab, back leads home first, so leaving the game from there takes a second
    // press and a confirmation.
    if (menuBottomButtonControler->CurrentValue() == MenuBottomButtonControler::kHomeTab) return AskToQuit();
    menuBottomButtonControler->ChangeViewPanel(MenuBottomButtonControler::kHomeTab);
}

void MenuSceneController::AskToQuit() {
    InfoPopup::Open({.title = "",
                     .description = Localize("quit_confirm"),
                     .customAction = {this, [] { Engine::RequestQuit(); }},
                     .customButtonText = ToUpper(Localize("yes")),
                     .customButtonCallHide = true});
}

// ---- Buttons

bool MenuSceneController::PassTapGuard(bool& own, bool other) {
    // The button's own flag is raised before the other is checked. If endless is tapped and the
    // world boss 0.2 seconds later, the second tap finds endLessOn set and is refused; the timer
    // of the first then clears both flags. A repeated tap on the same button passes, because only
    // the other flag blocks.
    own = true;
    if (other) return false;
    After(Seconds(kTapGuardSeconds), [this] { endLessOn = worldBossOn = false; });
    return true;
}

void MenuSceneController::OnclickPlayEndless() {
    // The notice goes away at the tap, even if the guard or the level requirement then stops the
    // screen from opening.
    Saved::notifyEndless.Set(false);
    if (!PassTapGuard(endLessOn, worldBossOn)) return;
    // A playerMaxLevel of 10 opens endless mode, while 9 still gets the notice.
    if (Saved::playerMaxLevel() >= kLevelsBeforeEndless) return Open(endlessMenuPopup);
    InfoPopup::Open({.title = ToUpper(Localize("Quest/endless notice")),
                     .description = Localize("Quest/endless noti content")});
}

void MenuSceneController::OnclickWorldBoss() {
    Saved::notifyWorldBoss.Set(false);
    if (PassTapGuard(worldBossOn, endLessOn)) Open(worldBossPanel);
}

void MenuSceneController::ShowPopupBattleComing() {
    InfoPopup::Open({.title = Localize("battle notice"), .description = Localize("coming_soon")});
}

void MenuSceneController::NewStarRank(int rank) {
    DataSignals::Instance().starRankReached.Emit(rank);
}

void MenuSceneController::Rate() {
    OpenPage(Page::Store);
}

// ---- The player's things

void MenuSceneController::DisplayPlayerPlane() {
    ShowPlaneModel(playerPlane, Saved::selectedAirplane());
    // The avatar may be the picture of the selected plane, so it has to change along with the
    // model.
    UpdateAvatarDisplay();
}

void MenuSceneController::DisplayPet() {
    // The value that ShowPetModel returns decides whether the background on that side is shown.
    leftPetBackground->SetActive(ShowPetModel(leftPet, Saved::leftPet()));
    rightPetBackground->SetActive(ShowPetModel(rightPet, Saved::rightPet()));
}

void MenuSceneController::UpdatePlayerInfo() {
    playerNameText->SetText(ShownPlayerName());
    UpdateAvatarDisplay();
}

void MenuSceneController::UpdateAvatarDisplay() {
    const std::string address = VexmoorPlayerPrefs::AvatarUrl();
    // A picture with an address takes precedence; without one, the avatar is the picture that
    // belongs to the selected plane.
    if (!address.empty()) return avataMenu->Load(address);
    avataMenu->SetPicture(DataManager::Instance().avatar.at(Saved::selectedAirplane()));
}

void MenuSceneController::CheckStarRank() {
    const StarRankData& ranks = DataManager::Instance().starRankData;
    const int rank = ranks.CurrentStarRank();
    const StarRankMedal& medal = ranks.starRank.at(rank);
    starRank->SetPicture(medal.sprite);
    textStarRankNext->SetText(medal.Title());
    // Rank 0 never shows the notice, even while the saved flag for the daily gift is set.
    notifyStarRankReward->SetActive(Saved::starRankDailyGift() && rank > 0);
}

void MenuSceneController::CheckNotifyGacha() {
    // The limit itself counts as refilled: with an interval of 3600, the notice appears at 3600
    // seconds exactly. A ticket in hand shows it regardless of the time.
    const bool hasRefilled =
        Saved::lastGachaRefreshTime.SecondsSince() >= DataManager::Instance().gachaRefreshDeltaSec;
    gachaNotify->SetActive(Saved::ticket() > 0 || hasRefilled);
    // This field is optional in Describe, so a menu may lack it.
    if (gachaRowNotify) gachaRowNotify->SetActive(Saved::gachaRowOpenVideo() > 0);
}

void MenuSceneController::CheckVipTicket() {
    // Exactly one of the two buttons is on. IdleTimeCount repeats this check each minute, so a
    // change of premium status shows while the menu stays open.
    vipBtn->SetActive(Saved::isPremium());
    unVipBtn->SetActive(!Saved::isPremium());
}

// ---- What is due on arrival

void MenuSceneController::ShowPopup() {
    // Takes entries until one really opens a popup, then stops and waits for it to be hidden. If a
    // refund is next but no gift matches this device, the loop goes straight on to the starter
    // pack. Entries of other kinds are taken and passed over.
    while (const std::optional<FirstPresent> next = Session::TakeNextPopup()) {
        Ref<UIController> shown;
        if (next == FirstPresent::RefundPopup) shown = ShowRefund();
        if (next == FirstPresent::StarterPack) shown = ShowStarterPack();
        if (shown) return void(shown->onHide.Connect(this, &MenuSceneController::ShowPopup));
    }
}

Ref<UIController> MenuSceneController::ShowRefund() {
    const std::string& deviceId = OLVData::Current().deviceID;
    for (const Ref<DeviceGift> gift : deviceGifts) {
        // The gift's name doubles as the saved key that marks it as paid, so renaming a gift would
        // let it be paid again.
        if (Saved::GetBoolValue(gift->name) || std::ranges::count(gift->deviceIds, deviceId) == 0) continue;
        // Marked before the popup opens, so this gift is not offered twice. Only the first match
        // is handled; another waits for a later call.
        Saved::SetBoolValue(gift->name, true);
        constexpr char kApology[] =
            "We refund for you because of last fail purchase. Sorry for the inconvenience.";
        return GiftPopup::Open({gift}, {.title = "", .description = kApology})->panel;
    }
    return nullptr;
}

Ref<UIController> MenuSceneController::ShowStarterPack() {
    Ref<UIController> offer;
    if (starterPackDiscountButton->IsActiveSelf()) offer = starterPackDiscountCanvas;
    // If both buttons are on, the ordinary pack wins, as it is assigned last. If neither is, the
    // null result makes ShowPopup move on.
    if (starterPackButton->IsActiveSelf()) offer = starterPackCanvas;
    Open(offer);
    return offer;
}

Routine MenuSceneController::IdleTimeCount() {
    while (true) {
        co_await Seconds(kSecondsPerMinute);
        // The count is raised before it is saved, so the first full minute stores 1.
        Saved::SetIntValue(Saved::FirstRuleKey(SpecialPackCounter::IdleTime), ++playerIdleMinutes);
        CheckVipTicket();
    }
}

// The day's share waits for the popups of arrival, so that it never opens over one of them.
Routine MenuSceneController::CheckPack30DailyReward() {
    co_await RealSeconds(kPackRewardDelay);
    // The fixed delay gives the popups of arrival time to appear; the turn is then awaited, and
    // nothing is paid until both waits are over.
    co_await WaitForTurn();
    PayMonthlyPacks();
}

}  // namespace qm
