/*
 * Checks the menu scene and what is reached from it: map, level panel, wallet, settings, hangar
 * and monthly packs, along with two rules that need no scene. A scene test first writes the saved
 * player data, then loads the menu through Arrive, drives it with a Play script and reads the
 * saved values or nodes back. The order matters, because the menu acts on saved values as it
 * loads: the quick view screen, the energy time and the bought packs. Later arrivals within one
 * test see what the earlier ones left saved, and several tests depend on that.
 */
#include "core/sound/sound_manager.h"
#include "data/data_manager.h"
#include "data/offers/iap_data.h"
#include "data/planes/player_plane.h"
#include "data/player_prefs_manager.h"
#include "data/stage/stage_data.h"
#include "engine/audio/voices.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_rect.h"
#include "hangar/wallet/player_wallet.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "shell/level/level_panel.h"
#include "shell/map/map_scene_controller.h"
#include "shell/map/star_box.h"
#include "shell/menu/menu_scene_controller.h"
#include "shell/menu/monthly_packs.h"
#include "shell/menu/upgrade_badges.h"
#include "support/game_test.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;
using enum GameCurrencyType;

class MenuTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Each test starts with the first plane available at level 0, the state that the upgrade
        // hint test builds on.
        Saved::UpdatePlayerPlane(0, 0, PlayerPlaneState::Available, false);
    }

    void Arrive(QuickViewScreen screen = QuickViewScreen::None) {
        // Has to be set before the scene loads, since the menu uses the code up on arrival.
        Saved::quickViewScreen.Set(screen);
        Scenes::LoadNow("Menu");
        Play("wait 0.5");
    }
    void OpenLevel1() {
        Arrive(QuickViewScreen::Map);
        Play("press Level1");
    }
    // Stays in the menu, whatever is started.
    void HoldSceneChange() { MenuSceneController::instance->pauseLoadScene = true; }
    // Stage indexes count from 0, so this records stage 1 as passed with one star and its first
    // mission done, which also opens difficulty 1 there.
    static void PassLevel1() {
        Saved::UpdatePlayerLevelData(100, 1, 0, {1});
        Saved::playerMaxLevel.Set(1);
    }
};

// A mission at index 2 opens difficulty 1, and one at index 3 opens difficulty 2. One at index 8
// still gives 2, the highest there is. Earlier missions need not be passed, as the zeros before
// the last flag show.
TEST(LevelRules, AnyPassedMissionOpensTheNextDifficulty) {
    const std::pair<MissionFlags, int> cases[] = {
        {{}, 0}, {{0, 0, 1}, 1}, {{1, 1, 1, 1}, 2}, {{0, 0, 0, 0, 0, 0, 0, 0, 1}, 2}};
    for (const auto& [passed, difficulty] : cases) EXPECT_EQ(HighestOpenDifficulty(passed), difficulty);
}

TEST(LevelRules, AStarBoxCountsFromTheOneBeforeAndTheLastStaysComplete) {
    // The numbers are running totals. With the first box opened, 12 stars read as 12 - 10 = 2 out
    // of 25 - 10 = 15, and 31 stars are held at 15. Once both boxes are opened the label stays
    // full, but nothing is ready any more.
    const std::vector<StarBoxGifts> boxes{{10, {}}, {25, {}}};
    const struct {
        int opened, stars;
        const char* label;
        bool isReady;
    } cases[] = {{0, 9, "9/10", false},
                 {1, 12, "2/15", false},
                 {1, 25, "15/15", true},
                 {1, 31, "15/15", true},
                 {2, 40, "15/15", false}};
    for (const auto& [opened, stars, label, isReady] : cases) {
        const StarBoxProgress progress = StarBoxProgress::Of(boxes, opened, stars);
        EXPECT_EQ(progress.Label(), label);
        EXPECT_EQ(progress.isReady, isReady) << label;
    }
}

TEST_F(MenuTest, TheUpgradeHintNeedsMoreThanThePriceAndRespectsTheTierCap) {
    const std::vector<PlaneLevel>& rows = DataManager::Instance().playerPlanes[0]->levels;
    const auto isLit = [] { return CheckPlaneUpgradeFX::CheckPlaneCanUpgrade(0); };
    // The price of row 1 is that of the step up from level 0. Holding exactly that much leaves the
    // hint dark; one more coin lights it.
    Saved::gold.Set(rows[1].price.value);
    EXPECT_FALSE(isLit());
    Saved::gold.Add(1);
    EXPECT_TRUE(isLit());

    // At this level money is not enough: an evolution is needed first, and it is paid in cards.
    constexpr int kCap = 19;
    Saved::gold.Set(10'000'000);
    Saved::diamond.Set(10'000'000);
    Saved::UpdatePlayerPlane(0, kCap, PlayerPlaneState::Available, false);
    // The plane's own cards match the cost exactly, which is again too little; one MultiCard on
    // top tips it.
    Saved::SetUniqueCard(0, rows[kCap].cardEvolve.value);
    EXPECT_FALSE(isLit());
    Saved::MultiCard.Set(1);
    EXPECT_TRUE(isLit());
    Saved::MultiCard.Set(0);
    // With the evolution for this level recorded, the hint is lit without the extra card.
    Saved::SetLevelEvolve(0, kCap);
    EXPECT_TRUE(isLit());
}

TEST_F(MenuTest, EnergyCatchesUpInWholePointsAndGoesOnToTheCap) {
    Saved::SubtractMoney(Energy, 5);
    // 400 s hold two whole intervals of 180 s, so 15 becomes 17. The remaining 40 s are dropped
    // and the countdown starts afresh, hence 02:59 and not about 02:20. The later jump is worth
    // far more than three points, but stops at 20.
    Clock::Advance(400);
    Arrive();
    Play("until text 17/20 0\nuntil text 02:59 1.5\nclock 9999\nuntil text 20/20 1.5");
}

TEST_F(MenuTest, TheWalletAnswersOnceAndLeadsToTheShop) {
    Arrive();
    Saved::gold.Set(100);
    std::vector<bool> answers;
    const auto ask = [&](int price, bool isPlaneShop) {
        PlayerWallet::RequestBalance(Gold, price, MenuSceneController::instance,
                                     {WholeRun(), [&](bool ok) { answers.push_back(ok); }}, isPlaneShop);
    };
    // A price equal to the balance can be paid, and such a request leaves dailyBuyGold unset.
    ask(100, false);
    EXPECT_FALSE(Saved::dailyBuyGold());
    ask(101, true);
    Play("wait 0.5\nlegible\nback\nwait 0.5");
    ask(101, false);
    Play("press CustomButton\nuntil node ShopTab 1");
    // Three requests give two answers: one true for the price that could be met, and a single
    // false from the two that could not.
    EXPECT_THAT(answers, testing::ElementsAre(true, false));
    EXPECT_TRUE(Saved::dailyBuyGold());
    // RequestBalance only compares; taking the money is left to whoever asked.
    EXPECT_EQ(Saved::gold(), 100);
}

TEST_F(MenuTest, PlayUsesOwnedItemsBuysTheRestAndChargesOnce) {
    Saved::gold.Set(5000);
    Saved::playerPreItemAmmo.Set(1);
    OpenLevel1();
    // Without this the start would leave the menu, and neither the second tap nor the values below
    // could be checked here.
    HoldSceneChange();
    // GoldPreItem is pressed twice, which selects it and takes it back, so it is neither charged
    // nor applied.
    Play("press AmmoPreItem\npress HealthPreItem\npress GoldPreItem\npress GoldPreItem\npress SkillPreItem");
    EXPECT_EQ(Saved::appliedPreItemHealth(), 0) << "nothing applies before it is paid for";
    EXPECT_FALSE(Scenes::FindByName("SkillPreItem")->Find("PriceTag")->IsActive())
        << "the skill is neither held nor sold";

    Play("tap StartButton");
    // The button takes no second tap, which is what keeps the charge to one.
    EXPECT_ANY_THROW(Play("tap StartButton"));
    const Ref<PreItem> health = Resources::Require<PreItem>("PreItems/Health");
    // Only health is paid for: the ammo item comes out of the stock, which drops from 1 to 0.
    EXPECT_EQ(Saved::gold(), 5000 - health->price.value);
    EXPECT_EQ(Saved::energy(), 20 - DataManager::Instance().energyCostNormal[0]);
    EXPECT_EQ(Saved::playerPreItemAmmo(), 0);
    EXPECT_GT(Saved::appliedPreItemAmmo(), 0);
    EXPECT_EQ(Saved::appliedPreItemHealth(), health->value);
    EXPECT_EQ(Saved::appliedPreItemGold(), 0);
    EXPECT_EQ(Saved::appliedPreItemSkill(), 1);
    EXPECT_EQ(Saved::appliedPreItemSupport(), 0);
    // Ammo and health make up the 2; the skill is applied but not counted.
    EXPECT_EQ(Saved::GetIntValue("UsedSupportItem"), 2) << "only what is held by the piece is counted";

    Arrive();
    EXPECT_EQ(Saved::appliedPreItemHealth(), 0) << "the items end with their battle";
}

TEST_F(MenuTest, WithoutEnergyNothingIsTakenUnlessItIsUnlimited) {
    Saved::gold.Set(5000);
    Saved::SubtractMoney(Energy, 20);
    OpenLevel1();
    // The health item is selected but must not be charged when the start is refused for lack of
    // energy. Going back leaves the level panel open for the next tap.
    Play("press HealthPreItem\npress StartButton\nuntil text \"NOT ENOUGH ENERGY!\" 0\nback\nwait 0.5");
    EXPECT_EQ(Saved::gold(), 5000);
    EXPECT_FALSE(MenuSceneController::instance->IsLeaving());

    // The running pack makes energy unlimited, so the start succeeds at 0 and the value does not
    // go below it.
    Saved::SetTimeBuyPack30(IAPPackName::GeneralPack);
    Play("tap StartButton");
    EXPECT_TRUE(MenuSceneController::instance->IsLeaving());
    EXPECT_EQ(Saved::energy(), 0);
}

TEST_F(MenuTest, EnergyComesBackQuietlyByWholeIntervalsAndRestartsTheInterval) {
    Instantiate(Resources::Require("sound/SoundManager"));  // as the splash screen leaves it
    Saved::SubtractMoney(Energy, 10);
    Saved::lastEnergyTime.Set(Clock::LocalNow() - 400'000.0);  // two intervals of 180 s and a part
    Scenes::LoadNow("Menu");
    Play("wait 0.1");
    EXPECT_EQ(Saved::energy(), 12);
    // The saved time moves to the present, not to the end of the second interval, which would lie
    // 40,000 ms back and far outside the tolerance of 200.
    EXPECT_NEAR(Saved::lastEnergyTime(), Clock::LocalNow(), 200);
    const SoundClip fanfare = SoundManager::DefaultClip(SoundType::EnegyBonus);
    // Energy that returns during loading must not play the bonus sound, so no voice may be using
    // its clip.
    for (const Voice& voice : RunState<Voices>().Sounding()) EXPECT_NE(voice.clip, fanfare);
}

TEST_F(MenuTest, APanelClosedUnplayedPutsTheDifficultyBack) {
    PassLevel1();
    OpenLevel1();
    // The panel picks difficulty 1 by itself, the highest one open. HardButton only brings up
    // DiffInfo and leaves the choice alone, and closing the panel restores the 0 from before.
    Play("expect selected_level_difficulty 1\npress HardButton\nuntil node DiffInfo 0");
    Play("expect selected_level_difficulty 1\nback\nwait 0.5\nexpect selected_level_difficulty 0");
}

TEST_F(MenuTest, TheMapExplainsEachKindOfLock) {
    PassLevel1();
    // Index 1 is stage 2. PassLevel1 gave one star, so the message must ask for 4 - 1 = 3 more.
    DataManager::Instance().CampaignLevel(1)->starRequired = 4;
    Arrive(QuickViewScreen::Map);
    Play("press Level3\nuntil text \"Clear the stages before it first.\" 0\nback\nwait 0.5");
    Play(
        "press Level2\nuntil text \"Stars still needed for this stage: 3. Earn them on the stages behind "
        "you.\" 0");
    // Stage 2 now lies beyond the published ones, and that message wins over the missing stars,
    // which still apply.
    DataManager::Instance().publicLevel = 1;
    Play("back\nwait 0.5\npress Level2\nuntil text \"This stage is not open yet.\" 0");
}

// Only the pages with a web address are offered; one opens in the browser by the address that is set.
TEST_F(MenuTest, TheSettingsOfferOnlyThePagesThatHaveAnAddress) {
    // Only the https address counts: mailto and ftp ones hide their buttons just as an unset one
    // does.
    Settings::Override(R"({"communityUrl": "https://pilots.example/group", "termsOfUseUrl": "mailto:terms@example.org",
                           "fanPageUrl": "ftp://news.example"})");
    std::vector<std::string> opened;
    Device::LinkOpened().Connect(WholeRun(), [&](const std::string& url) { opened.push_back(url); });
    Arrive();
    Play("press SettingsButton");
    Play("until no button ShareButton 0\nuntil no button NewsButton 0\nuntil no button TermsButton 0");
    Play("until no button PrivacyButton 0\npress CommunityButton\nuntil no node QuickNotification 0");
    EXPECT_EQ(opened, std::vector<std::string>{"https://pilots.example/group"});

    // The panel is closed and opened again so that its buttons are built from the new addresses.
    // An empty address hides its button too.
    Play("back\nwait 1");
    Settings::Override(
        R"({"storePageUrl": "https://store.example/quillmere", "fanPageUrl": "https://news.example", "communityUrl": ""})");
    Play("press SettingsButton\nuntil button ShareButton 0\nuntil no button CommunityButton 0\npress NewsButton");
    Play("press AboutButton\npress ContactButton");
    // NewsButton adds one entry, and the way through AboutButton to ContactButton adds the same
    // fan page once more.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://pilots.example/group", "https://news.example",
                                                 "https://news.example"}));
}

// A win over a chapter's boss opens the map on the next chapter's first stage, with the boss's stars still in
// sight above the map's footer.
TEST_F(MenuTest, TheBossJustBeatenShowsItsStarsClearOfTheFooter) {
    // Bounds are local to a node, so they are taken through its world matrix before nodes with
    // different parents are compared.
    const auto onScreen = [](std::string_view path) {
        const Ref<Node> node = Scenes::FindByName(path);
        return node->Get<UiRect>()->bounds().Transformed(node->WorldMatrix());
    };
    for (const int boss : {5, 10, 25}) {
        Saved::UpdatePlayerLevelData(100, 3, boss - 1, {1});
        Saved::playerMaxLevel.Set(boss);
        Arrive(QuickViewScreen::Map);
        const Rect stars = onScreen(fmt::format("Level{}/StarImage", boss));
        // Which box picture the footer shows depends on the saved stars, so it is chosen after
        // they are written.
        const char* box = StarBoxProgress::Current().isReady ? "BoxDone/Box" : "StarBoxButton/BoxNone";
        for (const char* footer : {"Stars/Total", "StarBoxButton", box})
            EXPECT_FALSE(stars.Overlaps(onScreen(footer))) << "stage " << boss << " under " << footer;
        // A picture pushed off the bottom of the screen would overlap nothing, so this has to be
        // checked as well.
        EXPECT_LT(stars.max.y, Screen::height());
    }
}

TEST_F(MenuTest, AWinLeavesOneGiftBesideThePartOfTheMapInView) {
    const auto giftsBy = [](int chapter) {
        return Count(Scenes::FindByName(fmt::format("Gift{}", chapter))->Children());
    };
    // Counts over all ten chapters, so a gift left behind beside another chapter is noticed.
    const auto allGifts = [&] {
        int gifts = 0;
        for (int chapter = 1; chapter <= 10; ++chapter) gifts += giftsBy(chapter);
        return gifts;
    };
    Arrive(QuickViewScreen::Map);
    EXPECT_EQ(allGifts(), 0) << "nothing before the first win";

    Saved::winCount.Set(1);
    // With five stages to a chapter, 12 / 5 + 1 = 3 and 48 / 5 + 1 = 10 in whole numbers.
    for (const auto& [maxLevel, chapter] : {std::pair{2, 1}, {12, 3}, {48, 10}}) {
        Saved::playerMaxLevel.Set(maxLevel);
        Arrive(QuickViewScreen::Map);
        // Showing the map a second time must not add another gift.
        Scenes::FindByName("Map")->Get<MapSceneController>()->OnView();
        Play("wait 0.1");
        EXPECT_EQ(giftsBy(chapter), 1) << maxLevel;
        EXPECT_EQ(allGifts(), 1) << "opening the map again moves the gift";
    }
}

TEST_F(MenuTest, AScreenCodeIsUsedUpButIgnoredDuringTheTutorial) {
    Arrive(QuickViewScreen::Rank);
    Play("until node RankTab 0\nuntil no node HomeTab 0");
    Saved::isTutorial.Set(true);
    Arrive(QuickViewScreen::Map);
    // The map stays closed, yet the code is cleared, so it cannot open a screen on a later
    // arrival.
    Play("until no node Map 0\nexpect quick_view_screen null");
}

// A store that never held a level reads level 1, so the first arrival at the hangar leads there as well.
TEST_F(MenuTest, TheHangarLeadsBackToALevelOnlyWhenOneWasLeftForIt) {
    Arrive(QuickViewScreen::PlaneShop);
    Play("until node Hangar 0\nuntil node LevelPanel 0\nexpect view_level_index -1");
    Arrive(QuickViewScreen::PlaneShop);
    Play("until node Hangar 0\nuntil no node LevelPanel 0");
    // 0 is a real level, the first one, which is why -1 stands for none.
    Saved::viewLevelIndex.Set(0);
    Arrive(QuickViewScreen::PlaneShop);
    Play("until node Hangar 0\nuntil node LevelPanel 0\nexpect view_level_index -1");
}

TEST_F(MenuTest, AMonthlyPackPaysOnceADay) {
    // A pack made here fixes the reward at 30, whatever the game's own data says.
    const Ref<IAPData> pack = CreateAsset<IAPData>("pack");
    pack->gemDailyReward.value = 30;
    DataManager::Instance().iapPack[IAPPackName::GeneralPack] = pack;
    Saved::SetTimeBuyPack30(IAPPackName::GeneralPack);
    Saved::SetBoolValue("check_bool_GeneralPack", false);
    Arrive();
    Play("until text \"GENERAL PACK\" 3");
    // Arriving has already paid, so this second call on the same day must leave 30 and not 60.
    PayMonthlyPacks();
    EXPECT_EQ(Saved::diamond(), 30);
}

}  // namespace
}  // namespace qm
