/*
 * Plays popups the way a player would, with scripted back presses, taps and waits, and reads the
 * outcome from references that turn false, from logged events and from stored values. A scene
 * controller that counts back presses shows which of them no popup took. The tests cover closing
 * order, turns, show and hide events, scene loading, and rewards that are first looked at and then
 * granted.
 */
#include <set>
#include <tuple>

#include "core/popups/daily_gift_popup.h"
#include "core/popups/gift_popup.h"
#include "core/popups/info_popup.h"
#include "core/scenes/loading_popup.h"
#include "core/scenes/scene_controller.h"
#include "data/player_prefs_manager.h"
#include "data/prefs/device_inventory.h"
#include "data/rewards/gifts.h"
#include "engine/ui/probe.h"
#include "engine/ui/slider.h"
#include "support/game_test.h"

namespace qm {
namespace {

using testing::Contains;
using testing::Not;

// A scene that counts the back presses passed on to it, to tell them from presses that a popup
// used up.
struct BackCounter : SceneController {
    void OnPhysicalBackClicked() override { ++backs; }
    int backs = 0;
};

// Waits for its turn, then opens a message that says which it was.
Routine OpenInTurn(Ref<SceneController> scene, std::vector<int>* opened, int which) {
    co_await scene->WaitForTurn();
    opened->push_back(which);
    // This popup is what keeps the next routine waiting until it is closed.
    InfoPopup::Open({});
}

class PopupsTest : public GameTest {
protected:
    // The pause after the key lets a closing popup disappear before the next check.
    void Back() { Play("back\n wait 0.5"); }

    Ref<BackCounter> scene = Make<BackCounter>();
};

TEST_F(PopupsTest, TheBackKeyClosesTheNewestPopupAlsoWhileTimeStandsStill) {
    Time::SetScale(0);
    const Ref<Node> placed = Spawn(R"({"base": "ui/Popup"})");
    placed->Get<UIController>()->Show();
    const Ref<InfoPopup> older = InfoPopup::Open({});
    // A popup destroyed without being closed must not stay on as the newest, or it would swallow a
    // back press.
    Destroy(InfoPopup::Open({})->node);
    const Ref<InfoPopup> newer = InfoPopup::Open({});
    // Opened last but refusing to close: the key has to pass over it to the popup below, and it is
    // still there at the end.
    const Ref<InfoPopup> forced = InfoPopup::Open({.disableClose = true});
    RunFor(0.5);

    // The scene's switch holds the key back from popups too, not just from the scene.
    scene->disableBack = true;
    Back();
    EXPECT_TRUE(newer);
    scene->disableBack = false;
    Back();
    EXPECT_TRUE(older && !newer);
    Back();
    // The panel spawned from JSON is last in line because it was shown first. Unlike the opened
    // popups it is deactivated, not destroyed, so its reference stays valid for the check after
    // the next press.
    EXPECT_TRUE(placed->IsActive() && !older);
    Back();
    EXPECT_FALSE(placed->IsActive());
    // Four presses so far: one was ignored and three went to popups. The fifth is the first to
    // reach the scene.
    EXPECT_EQ(scene->backs, 0);
    Back();
    EXPECT_EQ(scene->backs, 1);
    EXPECT_TRUE(forced);
}

TEST_F(PopupsTest, WhatOpensByItselfWaitsForTheOpenPopupsAndThenGoesInTheOrderItAsked) {
    std::vector<int> opened;
    InfoPopup::Open({});
    // The second routine runs on a component of its own, so destroying that node ends it while it
    // is still waiting.
    const Ref<Component> cutShort = Make<Component>("CutShort");
    for (const int which : {1, 2, 3})
        (which == 2 ? cutShort : scene.As<Component>())->Run(OpenInTurn(scene, &opened, which));
    RunFor(1);
    EXPECT_TRUE(opened.empty());
    // A waiter that dies in the queue must not block those behind it: 3 follows 1 directly.
    Destroy(cutShort->node);
    // The first press closes the popup opened at the start and lets 1 open; the second closes the
    // popup of 1 and lets 3 open.
    for (const std::vector<int>& expected : {std::vector{1}, {1, 3}}) {
        Back();
        RunFor(0.5);
        EXPECT_EQ(opened, expected);
    }
}

TEST_F(PopupsTest, InTheTutorialTheBackKeyOnlyShowsANoticeThatGoesAway) {
    PlayerPrefsManager::isTutorial.Set(true);
    const Ref<InfoPopup> popup = InfoPopup::Open({});
    Play("back\n until text \"training\" 1\n until no text \"training\" 5");
    EXPECT_TRUE(popup);
}

TEST_F(PopupsTest, AButtonThatHidesItsPopupActsOnceUnderADoubleTap) {
    int acted = 0;
    int hidden = 0;
    InfoPopup::Open({.title = "",
                     .customAction = {scene, [&] { ++acted; }},
                     .customButtonCallHide = true,
                     .onHideAction = {scene, [&] { ++hidden; }}});
    Play("wait 0.5\n legible");
    EXPECT_THAT(Probe::Texts(), Not(Contains("Congratulations!")));
    // The point is read before the first tap, so the second tap lands on the same spot although
    // the popup is already on its way out.
    const Vec2 point = Probe::Buttons().back().point;
    for (int tap = 0; tap < 2; ++tap) driver.Tap(point);
    // Back presses during the hiding must not run the hide action again.
    Play("back\n back\n wait 1");
    EXPECT_EQ(std::pair(acted, hidden), std::pair(1, 1));
}

TEST_F(PopupsTest, APanelIsDeactivatedBeforeItsHideEventAndCallbacksRunOnce) {
    // One panel comes from a screen prefab, the other is a bare controller that starts inactive.
    // Both must log the same events.
    for (const char* json : {R"({"base": "ui/Screen"})", R"({"active": false, "UIController": {}})"}) {
        const Ref<UIController> panel = Spawn<UIController>(json);
        std::string events;
        panel->onShow.Connect(scene, [&] { events += "shown "; });
        // Logs "early" if the event fires while the node is still active.
        panel->onHide.Connect(scene, [&] { events += panel->node->IsActive() ? "early " : "hidden "; });
        panel->Show({scene, [&] { events += "a "; }});
        // No time passes between the two calls. The second adds its callback but not another
        // "shown", just as the doubled Hide below gives a single "hidden".
        panel->Show({scene, [&] { events += "b "; }});
        RunFor(1);
        panel->Hide();
        panel->Hide();
        RunFor(1);
        // Showing the panel again must log "shown" without a and b, whose callbacks were used up
        // the first time. The routine ends once the panel is up.
        const RoutineHandle again = scene->Run(panel->ShowAsync());
        RunFor(1);
        EXPECT_EQ(events, "shown a b hidden shown ") << json;
        EXPECT_TRUE(panel->isShow() && !again.IsRunning());
    }
}

TEST_F(PopupsTest, ASceneChangesOnceAndOnlyAfterItsLoadingPopup) {
    Resources::Define("scenes/Menu", "{}");
    scene->QuickGoToScreen(QuickViewScreen::PetShop);
    // The change to Menu is already under way, so this request is dropped; the script below still
    // has to arrive in Menu.
    scene->LoadScene("Elsewhere", false);
    Play(
        "wait 0.4\n until text Loading 0\n until scene Menu 1\n until no text Loading 0\n expect "
        "quick_view_screen 10");
}

TEST_F(PopupsTest, TheLoadingBarFollowsItsTimeButNeverRunsAheadOfTheLoad) {
    const Ref<LoadingPopup> popup = Instantiate(Resources::Require<LoadingPopup>("popups/LoadingPopup"));
    const Ref<Slider> bar = popup->node->GetInChildren<Slider>();
    popup->UpdateProgress(0.4f);
    RunFor(1);
    // After one second the bar's own time is over, yet it stands at the reported 0.4. When the
    // load then reports 1, it needs no further waiting time to fill.
    EXPECT_TRUE(popup->loadingDone());
    EXPECT_FLOAT_EQ(bar->value(), 0.4f);
    popup->UpdateProgress(1);
    RunFor(0.1f);
    EXPECT_FLOAT_EQ(bar->value(), 1);
}

TEST_F(PopupsTest, TheRewardPopupOpensEachBoxAndGrantsOnlyWhenAsked) {
    const Gifts gifts = {MoneyGift::Make(GameCurrencyType::Gold, 500), MaxEnergyGift::Make(5),
                         BoxGift::Make(RewardBoxType::Rare, 3)};
    const Ref<GiftPopup> preview = GiftPopup::Open(gifts, {.applyReward = false});
    const Ref<Node> cells = preview->node->Find("Rewards/Content");
    // The box gift of 3 fills cells 1 to 3, as the loop below expects devices in each of them,
    // which leaves one cell for the other two gifts.
    EXPECT_EQ(cells->ChildCount(), 4);
    RunFor(3);
    for (int i = 1; i < cells->ChildCount(); ++i)
        EXPECT_GT(cells->Child(i)->Find("Devices")->ChildCount(), 0) << "a box looked at opens too";
    // Collects kind, id, level and grade without the inventory key, so that preview and inventory
    // can be compared in whatever order they come. The multiset keeps two equal devices apart.
    const auto devicesOf = [](const Gifts& shown) {
        std::multiset<std::tuple<DeviceType, int, int, DeviceGrade>> devices;
        for (const Ref<Giftable> gift : shown) {
            const Ref<BoxGift> box = gift.As<BoxGift>();
            // A gift that is not a box gives an empty container of the same type. The conditional
            // yields a temporary, which the range-for keeps alive for the whole loop.
            for (const auto& [kind, device] :
                 box ? box->reward.giftDevice : decltype(box->reward.giftDevice){})
                devices.emplace(kind, device->id, device->level, device->grade);
        }
        return devices;
    };
    // These gifts go into the second popup, so that what it grants can be held against what was
    // seen here.
    const Gifts previewed = preview->shown;
    Play("press OK\n expect player_gold null");

    GiftPopup::Open(previewed);
    Play("wait 3\n legible\n press Claim\n expect player_gold 500");
    std::multiset<std::tuple<DeviceType, int, int, DeviceGrade>> granted;
    for (const DeviceType kind : {DeviceType::Equipment, DeviceType::SubWeapon}) {
        for (const auto& [key, device] : DeviceInventory::Of(kind).devices())
            granted.emplace(kind, device->id, device->level, device->grade);
    }
    EXPECT_EQ(granted.size(), 3u);
    EXPECT_EQ(granted, devicesOf(previewed)) << "the boxes give what their preview showed";

    GiftPopup::Open(gifts);
    Play("wait 3\n press Claim");
    // Three devices come from the previewed boxes and three from this claim. Both dictionaries are
    // added up because a box may give either kind.
    EXPECT_EQ(
        PlayerPrefsManager::playerEquipmentDict().size() + PlayerPrefsManager::playerSubWeaponDict().size(),
        6u);
}

TEST_F(PopupsTest, TheSingleRewardPopupClosesEveryWayAndClaimsOnlyByItsButton) {
    int claims = 0;
    // The custom button has to come last, since no claim may have been made when a round starts.
    for (const char* way : {"back", "tap CloseButton", "tap CustomButton"}) {
        const Ref<DailyGiftPopup> popup = DailyGiftPopup::Create();
        EXPECT_EQ(claims, 0);
        popup->Show(0, MoneyGift::Make(GameCurrencyType::Gold, 750), {WholeRun(), [&] { ++claims; }});
        RunFor(0.5);
        EXPECT_THAT(Probe::Texts(), Contains("750"));
        Play(way);
        RunFor(0.5);
        EXPECT_FALSE(popup) << way;
    }
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(PlayerPrefsManager::gold(), 0) << "granting is up to the caller";
}

}  // namespace
}  // namespace qm
