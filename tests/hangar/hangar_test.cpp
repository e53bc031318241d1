/*
 * Checks the hangar's rules on planes, cards, gacha, renames and gifts by writing a player's saved
 * state, running a rule or a scripted visit to the menu, and reading the saved state back. Levels
 * are saved from 0, so level 19 is shown as LVL 20 and is the last one under a cap of 20. Tests of
 * bare rules load no scene, while those that need a popup must load the menu first, as InMenu
 * searches the nodes of the running one. Handlers called directly between two scripts act with no
 * frame in between, which is how a test steps into a draw or a rename that is still under way.
 */
#include "core/popups/ui_controller.h"
#include "data/data_manager.h"
#include "data/devices/device_data.h"
#include "data/player_prefs_manager.h"
#include "data/rewards/gifts.h"
#include "engine/prelude.h"
#include "engine/text/localization.h"
#include "hangar/devices/device_rules.h"
#include "hangar/gacha/gacha_odds.h"
#include "hangar/gacha/gacha_row.h"
#include "hangar/gacha/update_gacha_row_watch_time.h"
#include "hangar/gacha/wheel_motion.h"
#include "hangar/planes/plane_progress.h"
#include "hangar/profile/name_popup.h"
#include "hangar/profile/star_box_popup.h"
#include "platform/backend/backend_state.h"
#include "services/backend/vexmoor_player_prefs.h"
#include "shell/menu/menu_scene_controller.h"
#include "support/game_test.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

// Own sets a plane's level but is not given its evolve, so tests that depend on the evolve set it
// with SetLevelEvolve right after.
class HangarTest : public GameTest {
protected:
    static void Own(int plane, int level) {
        Saved::UpdatePlayerPlane(plane, level, PlayerPlaneState::Available, false);
    }
    static int Balance(GameCurrencyType type) { return Saved::GetMoneyWithType(type); }
    static int DevicesOwned() {
        return Count(Saved::playerEquipmentDict()) + Count(Saved::playerSubWeaponDict());
    }
    template <class T>
    static Ref<T> InMenu() {
        // Popups wait inactive in the menu until they are shown, so the search has to include
        // them.
        return MenuSceneController::instance->node->GetInChildren<T>(Search::IncludeInactive);
    }
    // From the start, with a name changed before.
    Ref<NamePopup> OpenPaidRename(int diamonds, std::string_view newName) {
        Own(0, 0);
        // With one change already counted, the next rename costs diamonds; the balances below show
        // a price of 10.
        Saved::playerNameChangeCount.Set(1);
        Saved::AddMoney(GameCurrencyType::Diamond, diamonds);
        Scenes::LoadNow("Splash");
        Play(fmt::format(R"(set first_run text 1
                            until scene Menu
                            wait 0.5
                            call "Rename.Show"
                            press PlayerNameField
                            type "{}")",
                         newName));
        // The new name is typed but not yet confirmed, so each test chooses when and how often to
        // pay.
        return InMenu<NamePopup>();
    }
    // Goes straight to Menu, where OpenPaidRename comes in through Splash.
    void OpenMenu() {
        Scenes::LoadNow("Menu");
        Play("wait 0.5");
        MenuSceneController::instance->BackPhysicalPopup();
        Play("wait 0.5");
    }
};

TEST_F(HangarTest, TheLevelCapFollowsTheTierAndItsEvolve) {
    struct Case {
        // evolvedAt is the level at which the last evolve was made, or -1 for none. At level 19 it
        // alone decides: -1 keeps the cap at 20 and blocks the next level, while 19 raises the cap
        // to 60. A plane can level up while level + 1 is below the cap, so 59 under a cap of 60
        // cannot.
        int level, evolvedAt, cap;
        bool canLevelUp;
    };
    for (const Case& c : {Case{0, -1, 20, true},
                          {19, -1, 20, false},
                          {19, 19, 60, true},
                          {20, 19, 60, true},
                          {59, 19, 60, false},
                          {139, 139, 180, true},
                          {179, 139, 180, false}}) {
        Own(0, c.level);
        Saved::SetLevelEvolve(0, c.evolvedAt);
        EXPECT_EQ(PlaneProgress(0).levelCap(), c.cap) << c.level;
        EXPECT_EQ(PlaneProgress(0).canLevelUp(), c.canLevelUp) << c.level;
    }
    // Tier 5 falls back to 20, the answer for tier 1.
    for (const auto& [tier, cap] : {std::pair{1, 20}, {2, 60}, {4, 140}, {5, 20}})
        EXPECT_EQ(CheckLevelWhenUnAvaiable(tier), cap);
}

TEST_F(HangarTest, TheUpgradeGainLeadsFromTheShownStatsToTheNextLevel) {
    Own(0, 19);
    Saved::SetLevelEvolve(0, -1);
    const PlaneStats beforeEvolve = PlaneProgress(0).UpgradeGains();
    EXPECT_EQ(beforeEvolve.attack, 45);
    EXPECT_EQ(beforeEvolve.health, 400);
    // These are a plane that waits for its evolve, the same one just evolved, one a level further,
    // and one in the middle of a tier. In each case the stats shown plus the gain must give
    // exactly the next row, or the upgrade screen would promise something else than the player
    // gets.
    for (const auto& [level, evolvedAt] : {std::pair{19, -1}, {19, 19}, {20, 19}, {5, -1}}) {
        Own(0, level);
        Saved::SetLevelEvolve(0, evolvedAt);
        const PlaneProgress plane(0);
        const PlaneStats shown = plane.baseStats(), gains = plane.UpgradeGains();
        const PlaneStats next = PlaneStats::Of(plane.nextRow());
        EXPECT_EQ(shown.attack + gains.attack, next.attack) << level;
        EXPECT_EQ(shown.health + gains.health, next.health) << level;
    }
}

TEST_F(HangarTest, AnEvolveSpendsThePlanesOwnCardsFirst) {
    Own(0, 19);
    // Each evolve costs 8 and starts with 10 multi cards. With 3 unique cards all 3 go and 5 multi
    // cards make up the rest, leaving 5; with 12 unique cards 4 are left and no multi card is
    // touched.
    for (const auto& [unique, uniqueLeft, multiLeft] : {std::tuple{3, 0, 5}, {12, 4, 10}, {8, 0, 10}}) {
        Saved::SetUniqueCard(0, unique);
        Saved::MultiCard.Set(10);
        EvolvePlane(0, 8);
        EXPECT_EQ(Saved::GetUniqueCard(0), uniqueLeft);
        EXPECT_EQ(Saved::MultiCard(), multiLeft);
    }
}

TEST_F(HangarTest, AnEvolveIsReadyOnlyAtItsRowWithTheCardsForIt) {
    Own(0, 19);
    const int need = PlaneProgress(0).row().cardEvolve.value;
    // With a need of 1, the case of need - 1 unique cards would hold none at all and the mixed
    // case would need no multi card, so neither would test what it is there for.
    ASSERT_GT(need, 1);
    struct Case {
        int level, evolvedAt, unique, multi;
        bool ready;
    };
    // The two kinds of card add up: 1 and need - 1 are enough together. Having the cards does not
    // help at level 0, nor at level 19 once its evolve is made.
    for (const Case& c : {Case{0, -1, need, need, false},
                          {19, -1, 0, 0, false},
                          {19, -1, need - 1, 0, false},
                          {19, -1, 1, need - 1, true},
                          {19, -1, 0, need, true},
                          {19, 19, need, need, false}}) {
        Own(0, c.level);
        Saved::SetLevelEvolve(0, c.evolvedAt);
        Saved::SetUniqueCard(0, c.unique);
        Saved::MultiCard.Set(c.multi);
        EXPECT_EQ(PlaneProgress(0).mayEvolve(), c.ready) << c.level << " " << c.unique << "+" << c.multi;
    }
}

TEST_F(HangarTest, UnlockingKeepsTheLevelAndNeverUndoesAnEvolve) {
    Saved::UpdatePlayerPlane(6, 19, PlayerPlaneState::Unavailable, false);
    SetDataUnlock(6);
    // Only a plane still at level 19 waits for an evolve, so this shows that unlocking did not put
    // the level back to 0.
    EXPECT_TRUE(PlaneProgress(6).awaitsEvolve());
    EXPECT_FALSE(Saved::planeNewList.Contains(6));
    EvolvePlane(6, 0);
    SetDataUnlock(6);
    // At level 19 this holds only under the raised cap, so the second unlock must have left the
    // evolve in place.
    EXPECT_TRUE(PlaneProgress(6).canLevelUp());
}

TEST_F(HangarTest, TotalsAddEquipmentToTheEvolvedStats) {
    Own(0, 19);
    Saved::SetLevelEvolve(0, 19);
    // A reference into the game's own table: the row written here is the one that the totals read.
    // Fields not named in the assignment get their defaults and so add nothing of their own.
    DeviceLevel& row = DataManager::Instance().equipments.at(0)->deviceLevel.at(0);
    row = {.weight = 10, .healthPoint = 70, .hpBonus = 0.25f};
    const auto device = PlaneDeviceSpec::Make(0, 0, DeviceGrade::Rare);
    device->subIndexes[IndexType::HpBoost] = 1;
    Saved::AddEquipment({device});
    // The inventory picks the key when the device is added, so it is read back from the only
    // entry.
    Saved::UseEquipment(0, {Saved::playerEquipmentDict().begin()->first});

    const PlaneLevel& level = PlaneProgress(0).row();
    // The bonus raises the plane's own health by half, and the flat 70 is added afterwards without
    // being raised. Of starts from the evolved figures of the row, WithoutTier from the plain
    // ones.
    EXPECT_EQ(PlaneTotals::Of(0).stats.health, level.dataEvolve.healthPoint * 3 / 2 + 70);
    EXPECT_EQ(PlaneTotals::WithoutTier(0).stats.health, level.healthPoint * 3 / 2 + 70);
    EXPECT_EQ(PlaneTotals::Of(0).usedWeight, 10);
}

TEST_F(HangarTest, TheWheelCoastsOntoEverySlot) {
    for (int slot = 0; slot < WheelMotion::kSlots; ++slot) {
        WheelMotion wheel;
        wheel.Rest();
        wheel.BeginSpin(slot);
        float beforeRest = 0;
        // The limit on steps makes a wheel that never comes to rest fail the test instead of
        // hanging it.
        for (int step = 0; step < 500 && wheel.phase() != WheelMotion::Phase::Idle; ++step) {
            beforeRest = wheel.angle();
            wheel.Step(Time::kFixedStep);
        }
        // A slot is 45 degrees wide and the wheel rests on its middle: slot 2 at 2 * 45 + 22.5 =
        // 112.5.
        EXPECT_EQ(wheel.angle(), slot * 45 + 22.5f);
        // The last step may set the angle exactly, but by less than half a slot, so the wheel was
        // already over the winning slot before. DeltaAngle keeps this true where the angle passes
        // 360.
        EXPECT_LT(std::abs(DeltaAngle(beforeRest, wheel.angle())), 22.5f) << "it stopped on another slot";
    }
}

TEST_F(HangarTest, EveryRollWinsAndAFullGroupDropsOut) {
    const auto& groups = DataManager::Instance().gacha;
    ASSERT_EQ(Count(groups), WheelMotion::kSlots);
    EXPECT_EQ(WheelSlotFor(groups, kWheelRolls - 1), Count(groups) - 1);
    EXPECT_EQ(WheelSlotFor(groups, kWheelRolls), std::nullopt);
    while (groups[0]->canreward()) groups[0]->TakeRewardItem();
    // With the first group used up, the others move down to start from roll 0. Its share is not
    // handed out among them, so the highest rolls now win nothing.
    EXPECT_EQ(WheelSlotFor(groups, 0), 1);
    EXPECT_EQ(WheelSlotFor(groups, kWheelRolls - 1), std::nullopt);

    // Rolls count in hundredths of a percent and parts of one are dropped: 0.015 covers only roll
    // 0, and 99.49 covers the 9949 rolls from 1 to 9949. Roll 9950 is past both ratios and gets
    // 10.
    const float ratios[] = {0.015f, 99.49f};
    for (const auto& [roll, reward] : {std::pair{0, 0}, {1, 1}, {9949, 1}, {9950, 10}})
        EXPECT_EQ(CardRowRewardFor(ratios, roll), reward) << roll;
}

TEST(CardRowRules, TheFreeLineTellsOfTheDrawAfterAnyThatWaits) {
    const struct {
        bool videoReady, drawWaits;
        double toVideo;
        std::string_view title;
        // Empty when the video is ready, as there is nothing to wait for. Otherwise it is the
        // shorter wait, with 3600 seconds left of the day: 7200 to the video gives 3600 and the
        // title of the free draw, 600 gives 600. While a draw waits, the day does not count and
        // 7200 stays.
        std::optional<double> shown;
    } cases[] = {{true, false, -5, "Gacha/next video", std::nullopt},
                 {true, true, -5, "Gacha/next video", std::nullopt},
                 {false, false, 7200, "Gacha/next free", 3600},
                 {false, false, 600, "Gacha/next video", 600},
                 {false, true, 7200, "Gacha/next video", 7200}};  // The day gives back only a draw taken.
    for (const auto& [videoReady, drawWaits, toVideo, title, shown] : cases) {
        const FreeLine line = FreeLineOf(videoReady, drawWaits, toVideo, 3600);
        EXPECT_EQ(line.title, title) << videoReady << drawWaits << toVideo;
        EXPECT_EQ(line.secondsLeft, shown) << videoReady << drawWaits << toVideo;
    }
}

TEST_F(HangarTest, ADrawThatIsCutShortPaysOnceAndBlocksOthersMeanwhile) {
    Own(0, 0);
    OpenMenu();
    const Ref<GachaRow> row = InMenu<GachaRow>();
    Play("press CardRowButton");
    // Whatever is rolled is now a box of two devices, so ten draws must give 20.
    row->rewardGifttable.fill(BoxGift::Make(RewardBoxType::Common, 2));
    Saved::AddMoney(GameCurrencyType::Diamond, 5000);
    Play("press DrawTenButton");
    const int diamonds = Balance(GameCurrencyType::Diamond);
    // A second start and a hidden row while the draw is running: neither may charge again, and the
    // devices are still to come a second later.
    row->OnClickStartButton(0);
    row->HideGacha();
    Play("wait 1");
    EXPECT_EQ(Balance(GameCurrencyType::Diamond), diamonds);
    EXPECT_EQ(DevicesOwned(), 0);

    MenuSceneController::instance->HideAllNavigationObject();
    Play("wait 12");
    // The draw has to finish although its row and the navigation were hidden, and must give the
    // back button free again.
    EXPECT_EQ(DevicesOwned(), 20);
    EXPECT_FALSE(MenuSceneController::instance->disableBack);
}

TEST_F(HangarTest, ARenameIsPaidOnceHoweverOftenItIsConfirmed) {
    const Ref<NamePopup> popup = OpenPaidRename(50, "Quill");
    // Two calls before the first can be answered and one after it is done; only one of them may
    // take 10 from the 50.
    popup->PaidChangePlayerName();
    popup->PaidChangePlayerName();
    Play("wait 1");
    popup->PaidChangePlayerName();
    Play("wait 1");
    EXPECT_EQ(Balance(GameCurrencyType::Diamond), 40);
}

TEST_F(HangarTest, ARenameWhoseDiamondsWentMeanwhileIsUndoneAndNotPaid) {
    const Ref<NamePopup> popup = OpenPaidRename(10, "Quill");
    const std::string before = VexmoorPlayerPrefs::PlayerName().value();
    popup->PaidChangePlayerName();
    // The 10 diamonds were enough when the rename was sent, but only 3 are left when its answer
    // comes. The name must then go back both here and on the backend, and the change must not be
    // counted.
    Saved::SubtractMoney(GameCurrencyType::Diamond, 7);
    Play(fmt::format(R"(until text "{}" 2
                        wait 1)",
                     Localize("Profile/rename not paid")));
    EXPECT_EQ(Balance(GameCurrencyType::Diamond), 3);
    EXPECT_EQ(VexmoorPlayerPrefs::PlayerName(), before);
    EXPECT_EQ(BackendState::Load().players.at(VexmoorPlayerPrefs::PlayerId()).name, before);
    EXPECT_EQ(Saved::playerNameChangeCount(), 1);
    EXPECT_TRUE(popup->node->IsActive()) << "the player can buy diamonds and try again";
}

// No backend takes a blank name back, so a paid rename from one could not be undone were its answer lost.
TEST_F(HangarTest, APaidRenameFromABlankNameIsNotSent) {
    const Ref<NamePopup> popup = OpenPaidRename(50, "Quill");
    const std::string onBackend = BackendState::Load().players.at(VexmoorPlayerPrefs::PlayerId()).name;
    // Only the local name is blanked; the backend keeps its own, which must be the same
    // afterwards.
    VexmoorPlayerPrefs::PlayerName.Set(" ");
    popup->PaidChangePlayerName();
    Play(fmt::format(R"(until text "{}" 2
                        wait 1)",
                     Localize("general_error")));
    EXPECT_EQ(Balance(GameCurrencyType::Diamond), 50);
    EXPECT_EQ(BackendState::Load().players.at(VexmoorPlayerPrefs::PlayerId()).name, onBackend);
    EXPECT_EQ(Saved::playerNameChangeCount(), 1);
}

TEST_F(HangarTest, AStarBoxGrantsEachOfItsBoxesTogetherWithTheProgress) {
    OpenMenu();
    InMenu<StarBoxPopup>()->Show({BoxGift::Make(RewardBoxType::Rare, 3)}, "6/6", true);
    Play("wait 0.5\ntap OpenBoxButton");
    // There is no wait after the tap, so the devices and the progress must both be saved by then.
    EXPECT_EQ(DevicesOwned(), 3);
    EXPECT_EQ(Saved::starBoxProgress(), 1);
}

TEST_F(HangarTest, ThePlaneShopFallsBackToItsFirstPlaneAndStopsAtTheCap) {
    Own(0, 19);
    // Plane 6 is not owned, so the shop must open on plane 0, whose level 19 reads LVL 20 and,
    // being at the cap, offers no upgrade.
    Saved::viewedPlane.Set(6);
    // Just enough for plane 1 to be on sale, while plane 2 must show no button to buy it.
    Saved::playerMaxLevel.Set(DataManager::Instance().playerPlanes.at(1)->planeActiveLevel);
    Saved::AddMoney(GameCurrencyType::Gold, 100'000);
    OpenMenu();
    Play(R"(call "PlaneShop.Show"
            wait 0.5
            legible
            until text "LVL 20" 0
            until no button PlaneShop/UpgradeButton 0
            press PlaneCell2
            until no button PlaneShop/BuyButton 0
            press PlaneCell1
            press PlaneShop/BuyButton)");
    EXPECT_TRUE(PlaneProgress(1).spec.IsAvailable());
    // A plane that is bought is marked as new, unlike one that is unlocked with a level already
    // saved.
    EXPECT_TRUE(Saved::planeNewList.Contains(1));
}

// As a copy made by a version with more levels might hold them: devices past both ends of the table.
TEST_F(HangarTest, ADeviceStoredPastItsLevelTableIsReadAtTheNearestLevel) {
    // Written as raw text so that the levels 9 and -3 come in by loading. Both devices are then
    // fitted, which makes the gear screen look up their rows.
    Prefs::SetString("player_equipment", R"({"devices":{"0":{"id":0,"level":9,"grade":"Rare"}}})");
    Prefs::SetString("player_sub_weapon", R"({"devices":{"0":{"id":0,"level":-3,"grade":"Common"}}})");
    DeviceSlot{0, DeviceType::Equipment, 0}.Put(0);
    DeviceSlot{0, DeviceType::SubWeapon, 0}.Put(0);

    OpenMenu();
    Play("press HangarButton\n wait 0.5\n press GearButton\n wait 0.5\n legible");
    EXPECT_EQ(Saved::playerEquipmentDict().at(0)->level, DeviceLevels::kCount - 1);
    EXPECT_EQ(Saved::playerSubWeaponDict().at(0)->level, 0);

    // A gift is a second way in for such a level and must be held to the table as well. The device
    // it adds has the highest key, one below the saved index.
    ItemGift::Make(DeviceType::Equipment, 0, 9, DeviceGrade::Rare)->Apply();
    EXPECT_EQ(Saved::playerEquipmentDict().at(Saved::playerEquipmentMaxIndex() - 1)->level,
              DeviceLevels::kCount - 1);
}

}  // namespace
}  // namespace qm
