/*
 * These tests check which offer the game suggests and when. Each fills Offers::dicSuggest() with a
 * few offers, sets saved counters and the clock, then asks CheckSusgget about one condition or
 * ChooseOffer about an ordered list of names. Choosing an offer does not count it: the direct
 * tests call CountShown themselves, while the menu tests let the scene pick, wait and show, and
 * read the saved counts afterwards. The index and the condition rules live in shared objects, so
 * they must be filled before the pick or the scene load that reads them.
 */
#include "core/popups/ui_controller.h"
#include "core/util/time_stamp.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "economy/offers/control_package_hidden.h"
#include "support/game_test.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;
using Offers = ControlPackageHidden;

// Builds an offer from the JSON text of its condition. The default "{}" asks for nothing and so
// passes. The sku is "pack_" plus the name; tests that need a real pack overwrite it after
// indexing.
Suggest Offer(std::string name, std::string_view condition = "{}") {
    Suggest offer = FromJsonText<Suggest>(fmt::format(R"({{"condition": {}}})", condition)).value();
    offer.name = std::move(name);
    offer.solution.iap.sku = "pack_" + offer.name;
    return offer;
}

// The index holds just these offers.
void Index(std::initializer_list<Suggest> offers) {
    // dicSuggest() hands out the shared index itself, so it is emptied first. The offers are
    // stored as copies under their names, and two with the same name would leave just the last.
    Offers::dicSuggest().clear();
    for (const Suggest& offer : offers) Offers::dicSuggest()[offer.name] = offer;
}

using OfferSuggestionsTest = GameTest;

TEST_F(OfferSuggestionsTest, EachTestOfAConditionReadsItsOwnCounter) {
    // The balance sits on an edge: 100 fits a gem range of 100 to 500 but not one of 0 to 100, so
    // the lower bound belongs to the range and the upper does not.
    Saved::diamond.Set(100);
    // Unlike the gem range, this range includes its upper bound: 3 wins fit 1 to 3.
    Saved::winCount.Set(3);
    // Difficulty 2 is the "hard" of the conditions. Stage 6 counts as passed on hard but not on
    // normal, and a stage range of 2 to 6 refuses it.
    Saved::SetplayerMaxLevelWithDifficult(2, 6);
    // Two failures of stage 4 on hard match a lower of 2 but not of 1 when no upper is given.
    // Stage 6, with no failures, does not fit even a lower of 0, and the easy row shows that
    // failures are kept per difficulty.
    for (int i = 0; i < 2; ++i) Saved::SetFailedStageX(4, 2);
    // One purchase blocks an offer whose onePaidiap quantity is 1 and leaves one with quantity 2
    // open.
    Saved::SetNumberIapPakage("pack_StarterPack");
    // Plane 1 is owned at level 4, so a ships entry asking for level 4 passes and one asking for 5
    // fails. An unknown id such as 99 fails even at level 0.
    Saved::UpdatePlayerPlane(1, 4, PlayerPlaneState::Available, false);
    const struct {
        const char* condition;
        bool passes;
    } cases[] = {
        {"{}", true},
        {R"({"gemRange": {"isCheck": true, "lower": 100, "upper": 500}})", true},
        {R"({"gemRange": {"isCheck": true, "lower": 0, "upper": 100}})", false},
        {R"({"gemRange": {"isCheck": false, "lower": 0, "upper": 100}})", true},
        {R"({"winCountRange": {"isCheck": true, "lower": 1, "upper": 3}})", true},
        {R"({"winCountRange": {"isCheck": true, "lower": 4, "upper": 9}})", false},
        {R"({"failed_stage": {"isCheck": true, "stage": 4, "difficult": "hard", "countRange": {"lower": 2}}})",
         true},
        {R"({"failed_stage": {"isCheck": true, "stage": 4, "difficult": "hard", "countRange": {"lower": 1}}})",
         false},
        {R"({"failed_stage": {"isCheck": true, "stage": 6, "difficult": "hard", "countRange": {"lower": 0}}})",
         false},
        {R"({"failed_stage": {"isCheck": true, "stage": 4, "difficult": "easy", "countRange": {"lower": 2}}})",
         false},
        {R"({"passed_stage": {"isCheck": true, "stage": 6, "difficult": "hard"}})", true},
        {R"({"passed_stage": {"isCheck": true, "stage": 6, "difficult": "normal"}})", false},
        {R"({"passed_stage_range": {"isCheck": true, "stageRange": {"lower": 2, "upper": 6}, "difficult": "hard"}})",
         false},
        {R"({"onePaidiap": {"isCheck": true, "iaps": [{"sku": "pack_StarterPack", "quantity": 1}]}})", false},
        {R"({"onePaidiap": {"isCheck": true, "iaps": [{"sku": "pack_StarterPack", "quantity": 2}]}})", true},
        {R"({"allsPaidIap": {"isCheck": true, "iaps": [{"sku": "pack_StarterPack", "quantity": 1}, {"sku": "pack_VipPack", "quantity": 1}]}})",
         false},
        {R"({"ships": [{"id": 1, "level": 4}]})", true},
        {R"({"ships": [{"id": 1, "level": 5}]})", false},
        {R"({"ships": [{"id": 99, "level": 0}]})", false},
        {R"({"militaryRankRange": {"isCheck": true, "lower": 0, "upper": 1}})", true},
        {R"({"levelRepeatSuggest": {"isCheck": true, "levelrepeat": 1}})", false},
    };
    // CheckSusgget judges the offer it is handed, so these offers are never put in the index. The
    // condition text is printed to tell which row failed.
    for (const auto& [condition, passes] : cases)
        EXPECT_EQ(Offers::CheckSusgget(Offer("a", condition)), passes) << condition;
}

// Names are tried in list order: "missing" is not in the index and "rich" wants 1000 gold, so both
// are passed over. A maximum of 2 lets "capped" through at counts 0, 1 and 2, which makes three
// shows before "open" gets its turn.
TEST_F(OfferSuggestionsTest, TheFirstFittingOfferIsShownAndCountedWithinItsCaps) {
    Index({Offer("rich", R"({"goldRange": {"isCheck": true, "lower": 1000, "upper": 2000}})"),
           Offer("capped", R"({"numbersuggestInday": {"isCheck": true, "numberMaxsuggest": 2}})"),
           Offer("open")});
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        const Suggest* offer = Offers::ChooseOffer({"missing", "rich", "capped", "open"});
        ASSERT_TRUE(offer);
        // The cap works on this count. Without the call "capped" would be chosen all five times.
        Offers::CountShown(offer->name);
        shown.push_back(offer->name);
    }
    EXPECT_THAT(shown, testing::ElementsAre("capped", "capped", "capped", "open", "open"));
    EXPECT_EQ(Saved::GetNumberSuggestInDay("capped"), 3);
    EXPECT_EQ(Saved::GetNumberSuggestInDay("rich"), 0);
}

TEST_F(OfferSuggestionsTest, APackThatWouldGrantNothingMoreIsNotOffered) {
    Index({Offer("ticket"), Offer("starter"), Offer("open")});
    // Ownership is judged by the sku, so the made-up "pack_ticket" and "pack_starter" give way to
    // the identifiers of real packs.
    Offers::dicSuggest()["ticket"].solution.iap.sku = "pack_Vipticket";
    Offers::dicSuggest()["starter"].solution.iap.sku = "pack_StarterPack";
    Saved::starterPack.Set(true);
    Saved::lastBuyPremiumTime.SetToNow();
    Saved::isPremium.Set(true);
    EXPECT_EQ(Offers::ChooseOffer({"ticket", "starter", "open"})->name, "open");

    // One second past the premium period is enough. The test leaves isPremium set, so it is the
    // elapsed time that brings the ticket back.
    Clock::Advance(DataManager::Instance().premiumDeltaSec + 1);
    EXPECT_EQ(Offers::ChooseOffer({"ticket", "open"})->name, "ticket") << "once the premium period is over";
}

TEST_F(OfferSuggestionsTest, AnOffersSpacingCountsWholeMinutes) {
    Index({Offer("spaced", R"({"intervalSuggest": {"isCheck": true, "intervalMinutes": 30}})")});
    // The clock moves before the choice, and a refused try is not counted, so it does not restart
    // the 30 minutes.
    const auto offeredAfter = [](double minutes) {
        Clock::Advance(minutes * kSecondsPerMinute);
        const Suggest* offer = Offers::ChooseOffer({"spaced"});
        if (offer) Offers::CountShown(offer->name);
        return offer != nullptr;
    };
    EXPECT_TRUE(offeredAfter(0)) << "never shown";
    EXPECT_FALSE(offeredAfter(20));
    // 20 + 45 = 65 minutes also guards the hour boundary: a check that read just the minute part
    // would see 5 and refuse.
    EXPECT_TRUE(offeredAfter(45)) << "65 minutes since the first show";
    EXPECT_FALSE(offeredAfter(29));
    // The last show is still 29 minutes old and would block the offer, so the pass that follows is
    // due to the unreadable stamp alone.
    Saved::SetTimeSuggestPackage("spaced", "02 März 2026 01:05:09 PM");
    EXPECT_TRUE(offeredAfter(0)) << "a time in another language does not block the offer";
}

TEST_F(OfferSuggestionsTest, TheMenuShowsAPickAfterItsDelayAndHoldsOffWithinTheCommonInterval) {
    Saved::UpdatePlayerPlane(0, 0, PlayerPlaneState::Available, false);
    Saved::lastLogin.SetToNow();  // The day has begun: its reset would zero the counts.
    // A reference into the shared rules, so the change of the cap further down reaches the running
    // menu without a reload.
    ConditionData& rules = *DataManager::Instance().conditionGameData;
    rules.commonIntervalMinutes = 30;
    // The cap adds up the shows of the listed offers. As with an offer's own cap, a maximum of 1
    // allows two shows: at totals 0 and 1, but not at 2.
    rules.numberAllsuggestInday = {true, 1, {"starter"}};
    Index({Offer("starter")});
    Offers::dicSuggest()["starter"].solution.iap.sku = "pack_StarterPack";
    DataManager::Instance().suggestScreen.Suggesteventhome = {"starter"};
    Scenes::LoadNow("Menu");
    // The two waits bracket the delay: nothing after 0.5 seconds, the offer by 2 seconds.
    Play("wait 0.5");
    EXPECT_FALSE(Scenes::FindByName("StarterOffer")) << "it waits for the delay";
    Play("wait 1.5");
    EXPECT_TRUE(Scenes::FindByName("StarterOffer"));

    EXPECT_EQ(Saved::GetNumberSuggestInDay("starter"), 1) << "counted as it shows";

    const auto shownAfter = [&](double minutes) {
        // An open popup holds offers back, so the one from the previous show is closed first.
        if (const Ref<Node> open = Scenes::FindByName("StarterOffer")) open->Get<UIController>()->Hide();
        Play("wait 1");
        Clock::Advance(minutes * kSecondsPerMinute);
        // The count is compared instead of looking for the node, since it rises when an offer
        // shows.
        const int before = Saved::GetNumberSuggestInDay("starter");
        EventManager::TriggerEvent(HiddenPackage{QuickViewScreen::Menu});
        Play("wait 2.5");
        return Saved::GetNumberSuggestInDay("starter") > before;
    };
    EXPECT_FALSE(shownAfter(20));
    EXPECT_TRUE(shownAfter(45)) << "65 minutes since the first check";
    EXPECT_FALSE(shownAfter(65)) << "two shows today reach the day's cap of the listed offers";

    // With two shows made, a maximum of 5 takes the cap out of play, so the tutorial is what
    // refuses next.
    rules.numberAllsuggestInday.numberMaxsuggest = 5;
    Saved::isTutorial.Set(true);
    EXPECT_FALSE(shownAfter(65)) << "nothing is offered in the tutorial";
    Saved::isTutorial.Set(false);
    // No minutes are added here. Had the refusal in the tutorial used up the common interval, this
    // would fail.
    EXPECT_TRUE(shownAfter(0));
}

// An offer that waits for its turn behind a popup of the player's, and never shows because the player leaves
// the menu, is neither counted nor stamped: the next visit offers it again.
TEST_F(OfferSuggestionsTest, AnOfferThatNeverShowedIsNotSpent) {
    Saved::UpdatePlayerPlane(0, 0, PlayerPlaneState::Available, false);
    Saved::lastLogin.SetToNow();
    ConditionData& rules = *DataManager::Instance().conditionGameData;
    // A maximum of 0 allows exactly one show, here and in the offer's own condition. If the
    // waiting offer were counted, the second visit would have nothing left to show.
    rules.numberAllsuggestInday = {true, 0, {"starter"}};
    Index({Offer("starter", R"({"numbersuggestInday": {"isCheck": true, "numberMaxsuggest": 0}})")});
    Offers::dicSuggest()["starter"].solution.iap.sku = "pack_StarterPack";
    DataManager::Instance().suggestScreen.Suggesteventhome = {"starter"};
    Scenes::LoadNow("Menu");
    // Opened before the offer's delay has run out, so the offer comes due while this popup is in
    // the way.
    Scenes::FindByName("Popups")->Find("AirmanOffer")->Get<UIController>()->Show();
    Play("wait 3");
    EXPECT_FALSE(Scenes::FindByName("StarterOffer")) << "it waits while another popup is open";

    // Loading the menu again drops the old scene together with the offer still waiting in it.
    Scenes::LoadNow("Menu");
    Play("wait 3");
    EXPECT_TRUE(Scenes::FindByName("StarterOffer"));
    EXPECT_EQ(Saved::GetNumberSuggestInDay("starter"), 1);
    EXPECT_TRUE(Saved::offerLastShown("starter"));
}

}  // namespace
}  // namespace qm
