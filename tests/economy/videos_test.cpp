/*
 * Pins down what watching a rewarded video pays and when one may be watched. The first tests call
 * the pure rules with tables of numbers. The rest load the menu, drive it with scripted steps
 * through Play or with direct calls to components found by InMenu, and read the outcome back from
 * the saved values. Rows of a menu table run in one scene and on one save, so a later row can rely
 * on what an earlier one left open or paid, and their order matters.
 */
#include "core/popups/gift_popup.h"
#include "core/popups/ui_controller.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "data/rewards/gifts.h"
#include "economy/videos/free_gift_reward_video.h"
#include "economy/videos/video_rules.h"
#include "economy/videos/video_shop_popup.h"
#include "engine/base/format.h"
#include "hangar/gacha/update_gacha_refresh_button_time.h"
#include "hangar/gacha/update_gacha_row_watch_time.h"
#include "shell/menu/menu_scene_controller.h"
#include "support/game_test.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

// Rolls sit on both sides of most thresholds. Gold falls from 5 to 4 between rolls 4 and 5, from 4
// to 3 between 14 and 15, and from 2 to 1 between 59 and 60. The plane changes at other rolls than
// the gold does: 15 already pays less but still draws NovaEagle, and 60 still draws Dazzle.
TEST(VideoRulesTest, EachDrawChangesAtTheEdgesOfItsRolls) {
    struct Case {
        int roll, gold, gems;
        GiftPlaneType plane;
        int cards;
    };
    using enum GiftPlaneType;
    for (const Case& c : {Case{0, 5, 10, Raven, 3},
                          {4, 5, 10, Raven, 2},
                          {5, 4, 9, Raven, 2},
                          {9, 4, 9, Raven, 2},
                          {10, 4, 9, NovaEagle, 1},
                          {14, 4, 9, NovaEagle, 1},
                          {15, 3, 8, NovaEagle, 1},
                          {20, 3, 8, Destroyer, 1},
                          {30, 2, 7, Destroyer, 1},
                          {35, 2, 7, Aurora, 1},
                          {50, 2, 7, Dazzle, 1},
                          {59, 2, 7, Dazzle, 1},
                          {60, 1, 6, Dazzle, 1},
                          {75, 1, 6, Flare, 1},
                          {99, 1, 6, Flare, 1}}) {
        EXPECT_EQ(GetGoldReward(c.roll), c.gold) << c.roll;
        EXPECT_EQ(GetGemReward(c.roll), c.gems) << c.roll;
        EXPECT_EQ(GetTypeCardReward(c.roll), c.plane) << c.roll;
        EXPECT_EQ(GetCardValueReward(c.roll), c.cards) << c.roll;
    }
}

TEST(VideoRulesTest, TheFreeGiftPaysMoreForEachOfTheDaysFiveVideos) {
    // Video numbers count from 1, and each step adds 500: the first pays 1000 and the fifth 3000.
    // Numbers just outside the day, 0 and 6, pay nothing.
    for (const auto& [video, gold] :
         {std::pair{0, 0}, {1, 1000}, {2, 1500}, {3, 2000}, {4, 2500}, {5, 3000}, {6, 0}})
        EXPECT_EQ(FreeGiftVideoGold(video), gold) << video;
}

TEST(VideoRulesTest, TheWheelsStockRefillsByWholeWindowsUpToFull) {
    struct Case {
        int stock;
        double elapsed;
        int refilled;
    };
    // Only whole windows of 300 seconds count: 299 adds nothing, while 700 holds two windows and
    // takes a stock of 2 to 4. An elapsed time of 1e12 holds more windows than an int can, so the
    // cap of 5 has to hold for that too. A stock of 7, already above full, stays 7 and is not cut
    // down.
    for (const Case& c : {Case{4, 299, 4}, {4, 300, 5}, {2, 700, 4}, {0, 1e12, 5}, {5, 1e12, 5}, {7, 900, 7}})
        EXPECT_EQ(RefilledStock(c.stock, c.elapsed, 300, 5), c.refilled) << c.stock << " after " << c.elapsed;
}

TEST(VideoRulesTest, TheDaysLimitOutlastsTheCooldown) {
    constexpr double kNeverWatched = 1e12;
    EXPECT_EQ(SlotState(0, 5, kNeverWatched, 600), VideoSlotState::Ready);
    // The arguments are videos watched, the day's limit, seconds since the last one and the
    // cooldown. The cooldown ends exactly at 600 seconds, not after it.
    EXPECT_EQ(SlotState(4, 5, 599, 600), VideoSlotState::Cooling);
    EXPECT_EQ(SlotState(4, 5, 600, 600), VideoSlotState::Ready);
    // With 5 of 5 watched the slot is Full even though the cooldown is long over, so the limit
    // decides before the cooldown does.
    EXPECT_EQ(SlotState(5, 5, kNeverWatched, 600), VideoSlotState::Full);
    // Kinds made by casting 4 and -1 must answer 0 rather than reach for a rule that does not
    // exist.
    EXPECT_EQ(MaxTimeWatchVideo(static_cast<ShopVideoType>(4)), 0);
    EXPECT_EQ(DeltaTimeReset(static_cast<ShopVideoType>(-1)), 0);
}

class MenuVideosTest : public GameTest {
protected:
    // The plane is saved before the menu loads, so that the scene starts from that save. The half
    // seconds let the menu run before BackPhysicalPopup is called and settle after it, before a
    // test presses its first button.
    void SetUp() override {
        GameTest::SetUp();
        Saved::UpdatePlayerPlane(0, 0, PlayerPlaneState::Available, false);
        Play("spawn services/SDKInitializer\nwait 1");
        Scenes::LoadNow("Menu");
        Play("wait 0.5");
        MenuSceneController::instance->BackPhysicalPopup();
        Play("wait 0.5");
    }
    template <class T>
    static Ref<T> InMenu() {
        // Inactive nodes are searched too, because several of these components are called while
        // their popup may be closed. Callers use the result unchecked, so T must be present in the
        // menu.
        return MenuSceneController::instance->node->GetInChildren<T>(Search::IncludeInactive);
    }
};

// Two taps in one frame reach the button before the video covers it.
TEST_F(MenuVideosTest, TapsWhileAVideoIsOnItsWayPayItOnce) {
    // The expected amounts are running totals, since the rows share one save: the ticket count is
    // 1 after the wheel's video and 2 after the daily ticket. The daily ticket row opens nothing
    // because the row before leaves the wheel open, and the last row likewise uses the shop opened
    // by the one before it. The row video's saved value ends at 0 once used, so its reader turns
    // that into a 1.
    const struct {
        const char* open;
        std::function<void()> tap;
        const char* close;
        std::function<int()> paid;
        int once;
    } cases[] = {
        {"", [] { InMenu<FreeGiftRewardVideo>()->ViewAd(); }, "press FreeGiftPopup/CloseButton",
         [] { return Saved::gold(); }, 1000},
        {"press WheelButton\nuntil no node BlockObject 2",
         [] { InMenu<UpdateGachaRefreshButtonTime>()->ViewAd(); }, "press OneTicketPopup/Take",
         [] { return Saved::ticket(); }, 1},
        {"", [] { InMenu<UpdateGachaRefreshButtonTime>()->OnclickFreeTicketDaily(); },
         "press OneTicketPopup/Take\npress Wheel/BackButton", [] { return Saved::ticket(); }, 2},
        {"set gacha_row_open_video int 0\npress CardRowButton",
         [] { InMenu<UpdateGachaRowWatchTime>()->ViewAd(); }, "press CardRow/BackButton",
         [] { return Saved::gachaRowVideo() == 0 ? 1 : 0; }, 1},
        {"press VideoShopButton", [] { InMenu<VideoShopPopup>()->ViewAd(ShopVideoType::GemVideoShop); },
         "press GiftPopup/Claim", [] { return Saved::GetTimesWatchVideoShop(ShopVideoType::GemVideoShop); },
         1},
        {"", [] { InMenu<VideoShopPopup>()->ViewAd(ShopVideoType::BoxVideoShop); }, "",
         [] { return Saved::boxVideoShopWatchsTimeAllTime(); }, 1},
    };
    for (const auto& [open, tap, close, paid, once] : cases) {
        SCOPED_TRACE(close);
        Play(open);
        // No frame runs between the two calls, so the second meets whatever state the first set at
        // once.
        tap();
        tap();
        Play("wait 5");
        Play(close);
        EXPECT_EQ(paid(), once);
    }
}

// A video that cannot be shown is no video, offline as much as online: the notice, no word of the connection,
// nothing paid or counted, and the button taps again (the second pass of each case would fail otherwise).
TEST_F(MenuVideosTest, AVideoThatCannotShowIsNoVideoOfflineToo) {
    // Each row names the button, the saved values that must stay as they were, and the steps that
    // leave the screen. The shop is opened by the GoldSlot row and closed by the BoxSlot row, so
    // the four slot rows must stay together and in this order.
    const struct {
        const char* open;
        const char* button;
        const char* unchanged;
        const char* close;
    } cases[] = {
        {"", "FreeGiftButton", "expect watch_video_free_menu 0\nexpect vide_free_menu_refresh 1\nwait 2", ""},
        {"press WheelButton\nuntil no node BlockObject 2", "TicketVideoButton",
         "expect gacha_refresh 5\nexpect player_ticket null", "press Wheel/BackButton"},
        {"set gacha_row_open_video int 0\npress CardRowButton", "DrawVideoButton",
         "expect gacha_row_video 1\nexpect gacha_row_open_video 0", "press CardRow/BackButton"},
        {"press VideoShopButton", "GoldSlot/WatchButton", "expect watch_times_video_shop_gold 0", ""},
        {"", "GemSlot/WatchButton", "expect watch_times_video_shop_gem 0", ""},
        {"", "CardSlot/WatchButton", "expect watch_times_video_shop_card 0", ""},
        {"", "BoxSlot/WatchButton", "expect box_video_shop_watch_all_time null",
         "press VideoShop/CloseButton"},
        {"press ModesTabButton\npress WorldBossButton\npress MoreTickets\nuntil node BuyTicketPopup 2",
         "WatchVideo", "expect ticket_boss_video 1\nexpect ticket_world_boss 1", ""},
    };
    for (const auto& [open, button, unchanged, close] : cases) {
        SCOPED_TRACE(button);
        Play(open);
        for (const char* outcome : {"ads offline", "ads fail"}) {
            SCOPED_TRACE(outcome);
            Play(Format("{0}\npress {1}\nuntil node NoVideoPopup 2", outcome, button));
            EXPECT_FALSE(Scenes::FindByName("InfoPopup"));
            // Ads are switched back on in each pass, so the next outcome starts from the normal
            // setting and the closing steps never run with failing ads.
            Play(Format("press NoVideoPopup/Ok\nads ok\n{0}", unchanged));
        }
        Play(close);
    }
}

TEST_F(MenuVideosTest, ClosingTheShopRightAfterATapLeavesItsSlotsWorking) {
    Play("press VideoShopButton\nads fail");
    const Ref<VideoShopPopup> shop = InMenu<VideoShopPopup>();
    shop->ViewAd(ShopVideoType::GemVideoShop);
    // Hiding follows the tap with no frame between, so the failure is dealt with while the shop is
    // closing. The slot must be released all the same, or the later press on WatchButton would
    // start nothing.
    shop->Get<UIController>()->Hide();
    Play("wait 1\npress NoVideoPopup/Ok\nads ok\npress VideoShopButton\npress GemSlot/WatchButton");
    Play("include steps/watch_video.play\npress GiftPopup/Claim");
    // One watch, not two: the failed attempt was not counted and the later video was.
    EXPECT_EQ(Saved::GetTimesWatchVideoShop(ShopVideoType::GemVideoShop), 1);
}

TEST_F(MenuVideosTest, EachFullBarOpensOneChest) {
    // Two full bars are saved. The first chest takes one and leaves the other, which is why the
    // open button is expected back.
    Saved::boxVideoShopWatchsTimeAllTime.Set(2 * DataManager::Instance().boxVideoTimesToOpen);
    Play("press VideoShopButton\npress OpenChestButton\npress GiftPopup/Claim\nuntil node OpenChestButton 1");
    // Two calls in one frame with a single full bar left: the second must find nothing to open.
    // Taking a bar twice would carry the count below the 0 expected at the end.
    InMenu<VideoShopPopup>()->OpenButton();
    InMenu<VideoShopPopup>()->OpenButton();
    Play("press GiftPopup/Claim\nuntil node BoxSlot/WatchButton 1");
    EXPECT_EQ(Saved::boxVideoShopWatchsTimeAllTime(), 0);
}

TEST_F(MenuVideosTest, TheChestGivesTheDevicesThatItsPreviewShowed) {
    Saved::boxVideoShopWatchsTimeAllTime.Set(DataManager::Instance().boxVideoTimesToOpen);
    Play("press VideoShopButton\npress PreviewButton\nwait 1");
    std::vector<std::shared_ptr<PlaneDeviceSpec>> previewed;
    for (const Ref<Giftable> gift : Scenes::FindByName("GiftPopup")->Get<GiftPopup>()->shown) {
        // Gifts of other kinds are passed over, and only the first device of a box is noted.
        if (const Ref<BoxGift> box = gift.As<BoxGift>())
            previewed.push_back(box->reward.giftDevice.begin()->second);
    }
    // Without this, an empty preview and an empty grant would agree and the test would prove
    // nothing.
    ASSERT_FALSE(previewed.empty());
    // The first Claim dismisses the preview, and only then is the chest opened and claimed.
    Play("press GiftPopup/Claim\nuntil no node GiftPopup 1\npress OpenChestButton\npress GiftPopup/Claim");
    std::vector<std::shared_ptr<PlaneDeviceSpec>> granted;
    // Equipment is gathered before sub weapons, and the comparison below goes by position, so the
    // preview has to list its devices in that order too. Both dictionaries are taken whole, which
    // needs a save that held no devices before the chest.
    for (const auto* devices : {&Saved::playerEquipmentDict(), &Saved::playerSubWeaponDict()}) {
        for (const auto& [key, device] : *devices) granted.push_back(device);
    }
    ASSERT_EQ(granted.size(), previewed.size());
    for (size_t i = 0; i < granted.size(); ++i) {
        EXPECT_EQ(granted[i]->id, previewed[i]->id);
        EXPECT_EQ(granted[i]->grade, previewed[i]->grade);
        EXPECT_EQ(granted[i]->level, previewed[i]->level);
    }
}

}  // namespace
}  // namespace qm
