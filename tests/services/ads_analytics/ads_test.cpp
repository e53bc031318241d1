/*
 * Drives the ads through the placeholder network and checks what each request reports back, which
 * rules let an interstitial show and which configuration is in force. The fixture freezes the
 * game's time, loads rules and starts the networks; its helpers then ask for ads and collect the
 * callbacks as words in one list. Tests run frames or move the clock between the steps, because
 * outcomes may arrive frames after the request. Most tests need Start() before they ask for an ad,
 * while tests of the rules alone only load a configuration.
 */
#include "data/prefs/key_catalogue.h"
#include "engine/ui/probe.h"
#include "platform/ads/placeholder_ad.h"
#include "platform/ads/placeholder_ad_network.h"
#include "services/ads_analytics/ads/ads_config_manager.h"
#include "services/ads_analytics/ads/ads_controller.h"
#include "services/ads_analytics/ads/ads_show_condition.h"
#include "services/ads_analytics/ads/audience_ads_manager.h"
#include "services/ads_analytics/analytics/game_analytics.h"
#include "services/ads_analytics/analytics/player_data_model.h"
#include "services/ads_analytics/analytics/sdk_logs_prefs.h"
#include "services/ads_analytics/scripted_server_test.h"
#include "services/backend/sdk_data_assets.h"

namespace qm {
namespace {

using namespace testing;
using enum InterstitialPositionType;

// Puts the given fields into set "0" of a configuration; doubled braces are literal ones for fmt.
// `"firstDelay": 5` becomes {"data": {"AdsSet": {"0": {"firstDelay": 5}}}}, and an empty text
// gives an empty set that still loads.
std::string ConfigWith(std::string_view set) {
    return fmt::format(R"({{"data": {{"AdsSet": {{"0": {{{}}}}}}}}})", set);
}

// Everything here happens while the game's time stands still, as it does on a result screen.
class AdsTest : public ScriptedServerTest {
protected:
    void Start() {
        Time::SetScale(0);
        // Lists Win with no waiting time, so interstitials at Win are allowed and other positions
        // are not. The frames after it give the networks time to start and load.
        Configure(R"("adsIntersConfig": {"Win": 0})");
        Ads().InitAllAdsNetwork();
        RunFrames(5);
    }
    static AdsController& Ads() { return AdsController::Instance(); }
    static AdsConfigManager& Rules() { return AdsConfigManager::Instance(); }
    static PlaceholderAdNetwork& Network() { return PlaceholderAdNetwork::Instance(); }
    static void Configure(std::string_view set) { ASSERT_TRUE(Rules().LoadAdsConfigData(ConfigWith(set))); }
    static bool IsCardUp() { return static_cast<bool>(Scenes::Find<PlaceholderAd>()); }
    static bool AllowsWin() { return Rules().CheckShowAds(AdType::interstitial, "Win"); }

    // The word is captured by value, because the callback may run long after the caller's string
    // is gone.
    Action Note(std::string outcome) {
        return {WholeRun(), [this, outcome] { outcomes.push_back(outcome); }};
    }
    // One callback reports failure and the other whether the reward was earned, so a request
    // should add exactly one of three words. The tag tells requests apart when several are under
    // way.
    void AskForVideo(std::string tag = "") {
        Ads().ShowRewardedVideo(
            Note(tag + "failed"),
            {WholeRun(), [this, tag](bool paid) { outcomes.push_back(tag + (paid ? "paid" : "skipped")); }},
            RewardedPositionType::RespawnPlaneScreen);
    }
    void AskForInterstitial(InterstitialPositionType position = Win) {
        Ads().ShowInterstitial(Note("refused"), Note("closed"), position);
    }
    // Runs until any ad is over and forgotten.
    std::vector<std::string> Outcomes() {
        // Five seconds outlast a placeholder ad. The list is emptied on return, so the next call
        // reports only what came after this one.
        RunFor(5);
        EXPECT_FALSE(IsCardUp());
        EXPECT_FALSE(Ads().isShowing());
        return std::exchange(outcomes, {});
    }

    // Kept in order of arrival. The tests compare the whole list, so a callback that runs twice
    // fails them as surely as one that never comes.
    std::vector<std::string> outcomes;
};

TEST_F(AdsTest, EveryVideoEndsInOneOutcomeAndAnotherCanFollow) {
    AskForVideo();
    EXPECT_THAT(Outcomes(), ElementsAre("failed")) << "before the networks have started";
    Start();

    // The rows run in order and share their state: a display failure lasts until the next row
    // takes it back, and so does the negative reward delay. The offline row stands last because
    // nothing restores the connection.
    const struct {
        const char* outcome;
        std::function<void()> before;
        const char* meanwhile;
    } cases[] = {
        {"paid", [] {}, "wait 2.8\nuntil node SkipAd 0.1"},
        {"skipped", [] {}, "wait 1\ntap SkipAd"},
        {"skipped", [] {}, "back"},
        {"failed", [] { Network().failsToDisplay = true; }, ""},
        {"paid", [] { Network().failsToDisplay = false; }, ""},
        {"failed", [] { Configure(R"("rewardDelay": -1)"); }, ""},
        {"paid", [] { Configure(""), Prefs::SetInt("RemoveAds", 1); }, ""},
        {"failed", [] { Device::OverrideReachability(false); }, ""},
    };
    for (const auto& [outcome, before, meanwhile] : cases) {
        SCOPED_TRACE(meanwhile);
        before();
        AskForVideo();
        // Even a refusal must not call back from inside the request, so a caller can finish its
        // own work first.
        EXPECT_THAT(outcomes, IsEmpty()) << "inside the call";
        Play(meanwhile);
        EXPECT_THAT(Outcomes(), ElementsAre(outcome));
    }
    // Five of the eight rows put a video on the screen, namely the three paid and the two skipped
    // ones. The failed rows, and the request before the start, add nothing.
    EXPECT_EQ(PlayerDataModel::ImpressionCount(AdType::rewarded_video)(), 5);
}

using ShippedAdsTest = GameTest;

// Runs on the content as shipped, without the scripted server or the frozen time of AdsTest. The
// video has to pay even though nothing configures the ads here.
TEST_F(ShippedAdsTest, AfterStartUpAVideoPaysAndNoInterstitialShows) {
    Play("spawn services/SDKInitializer\nwait 1");
    bool paid = false;
    AdsController::Instance().ShowRewardedVideo({WholeRun(), [&](bool earned) { paid = earned; }},
                                                RewardedPositionType::WinGame);
    // The long wait takes a short starting delay out of the question, so interstitials are still
    // refused after a minute.
    Play("until node SkipAd 1\nwait 60");
    EXPECT_TRUE(paid);
    for (const auto position : EnumValues<InterstitialPositionType>())
        EXPECT_FALSE(AdsShowCondition::CanShowAds(position)) << ToString(position);
}

TEST_F(AdsTest, EveryInterstitialEndsInOneOutcome) {
    Start();
    AskForInterstitial();
    RunFrames(2);
    EXPECT_TRUE(IsCardUp());
    EXPECT_THAT(Probe::TextProblems(), IsEmpty());
    EXPECT_THAT(Outcomes(), ElementsAre("closed"));

    // The rules from Start() list only Win, so these two positions are refused.
    AskForInterstitial(Lose);
    AskForInterstitial(Back);
    EXPECT_THAT(Outcomes(), ElementsAre("refused", "refused"));

    Network().failsToDisplay = true;
    AskForInterstitial();
    EXPECT_THAT(Outcomes(), ElementsAre("refused"));

    // The display failure from above is still switched on, yet the answer is "closed". With
    // RemoveAds the request ends as if an ad had been seen, and no card appears.
    Prefs::SetInt("RemoveAds", 1);
    AskForInterstitial();
    EXPECT_FALSE(IsCardUp());
    EXPECT_THAT(Outcomes(), ElementsAre("closed"));
}

TEST_F(AdsTest, RequestsDuringAVideoAreRefusedAndLeaveItsReward) {
    Start();
    AskForVideo("first ");
    RunFor(1);
    AskForVideo("second ");
    AskForInterstitial();
    // Stops when the card is gone but the first reward has not been reported, which is the gap
    // that the third request has to fall into.
    ASSERT_TRUE(RunUntil([] { return !IsCardUp(); }));
    RunFrames(2);
    AskForVideo("third ");  // While the first outcome is on its way.
    // The two refusals come while the first video still plays. The third is refused as well, and
    // its failure follows the first reward without replacing it.
    EXPECT_THAT(Outcomes(), ElementsAre("second failed", "refused", "first paid", "third failed"));
}

TEST_F(AdsTest, FailedLoadsAreRetriedAfterDoublingWaits) {
    Network().failsToLoad = true;
    Start();
    // Loads fail at the start and again after 2 and 4 more seconds, at about 2 and 6. The next try
    // is due 8 seconds later, at about 14, and this stops at 7.
    RunFor(2 + 4 + 1);
    AskForVideo();
    Network().failsToLoad = false;
    EXPECT_THAT(Outcomes(), ElementsAre("failed"));
    // It is now about second 12, so the network works again but has not been asked. The 2.5
    // seconds below pass second 14, and the retry succeeds.
    EXPECT_FALSE(Ads().IsRewardedVideoAvailable());
    RunFor(2.5);
    EXPECT_TRUE(Ads().IsRewardedVideoAvailable());
}

TEST_F(AdsTest, AShowingVideoHoldsBackItsNextLoadAndOnlyVideoAndAppOpenClicksCount) {
    // Counts the events of one kind that name the rewarded video, leaving out the requests of
    // other formats.
    const auto count = [](std::string_view lead) {
        return std::ranges::count_if(LoggedEvents("analytics"), [&](const std::string& event) {
            return event.starts_with(lead) && event.find("rewarded_video") != std::string::npos;
        });
    };
    GameAnalytics::SetFirebaseInitialized(true);
    Start();
    AskForVideo();
    RunFrames(3);
    // Taken while the video is showing, so that later requests stand out against it.
    const auto requests = count("ads_request{");
    // A failure that the network reports late schedules a retry, which waits for the video to close.
    Network().onReport.Emit({AdReport::Kind::LoadFailed, AdType::rewarded_video, "rewarded", "placeholder"});
    for (const AdType format : {AdType::interstitial, AdType::rewarded_video, AdType::app_open, AdType::banner})
        Network().onReport.Emit({AdReport::Kind::Clicked, format, "unit", "placeholder"});
    // Longer than the first retry wait of 2 seconds but shorter than the video. An unchanged count
    // therefore shows that the retry was held back, not that it was not yet due.
    RunFor(2.5);
    ASSERT_TRUE(IsCardUp());
    EXPECT_EQ(count("ads_request{"), requests);
    // Four clicks were reported and two are logged, and one of those names the rewarded video.
    EXPECT_THAT(LoggedEvents("analytics"), Contains(StartsWith("ads_click")).Times(2));
    EXPECT_EQ(count("ads_click{"), 1);

    ASSERT_TRUE(RunUntil([] { return !IsCardUp(); }));
    EXPECT_THAT(Outcomes(), ElementsAre("paid"));
    // Exactly one load follows the close, so the retry that was held back does not add a second
    // one.
    EXPECT_EQ(count("ads_request{"), requests + 1);
}

TEST_F(AdsTest, TheGateAlwaysLetsTheScreenGoOn) {
    Start();
    // Tells whether the screen went on inside the call, and checks that it went on exactly once
    // either way. The list has to be looked at before Outcomes(), which runs five seconds and
    // empties it.
    const auto goesOnAtOnce = [this] {
        AdsShowCondition::ShowIntersWithCheckCondition(Win, Note("on"));
        const bool atOnce = !outcomes.empty();
        EXPECT_THAT(Outcomes(), ElementsAre("on"));
        return atOnce;
    };
    EXPECT_TRUE(goesOnAtOnce()) << "the shipped content lists no position";
    // With Win listed an ad does show, so the callback has to wait until it closes.
    AudienceAdsManager::Instance().defaultInterstitialPositons = {Win};
    EXPECT_FALSE(goesOnAtOnce());
    // Either flag alone is enough to skip the ad. Each is taken back, so that the second is not
    // tested with the first still set.
    for (const BoolKey& flag : {PlayerPrefsManager::removeAds, PlayerPrefsManager::isTutorial}) {
        flag.Set(true);
        EXPECT_TRUE(goesOnAtOnce()) << flag.name();
        flag.Set(false);
    }

    // This form takes the closing callback first and the failing one second. When no ad can show,
    // both run inside the call, failure first.
    AdsShowCondition::ShowIntersWithCheckCondition(Note("closed"), Note("failed"), Back);
    EXPECT_THAT(outcomes, ElementsAre("failed", "closed"));
}

TEST_F(AdsTest, InterstitialRules) {
    PlayerDataModel::StageCurrent.Set(4);
    // Position names are case-sensitive but field names are not, and -1 switches a position off.
    // An interval is met at its exact second: 29 of 30 is refused and 30 allowed. With delay type
    // 1 the stage has to be past the delay, so at stage 4 a delay of 4 refuses and 3 allows; type
    // 2 counts seconds from the configuration. The unknown type 7 never allows.
    const struct {
        const char* set;
        double secondsSinceConfiguration;
        std::optional<AdType> watched;  // As the configuration arrived.
        bool allowed;
    } cases[] = {
        {R"("adsIntersConfig": {"win": 0})", 0, {}, false},
        {R"("adsIntersConfig": {"Win": -1})", 0, {}, false},
        {R"("ADSINTERSCONFIG": {"Win": 30}, "other": 1)", 0, {}, true},
        {R"("adsIntersConfig": {"Win": 30})", 29, AdType::interstitial, false},
        {R"("adsIntersConfig": {"Win": 30})", 30, AdType::interstitial, true},
        {R"("adsIntersConfig": {"Win": 0}, "firstDelayType": 1, "firstDelay": 4)", 0, {}, false},
        {R"("adsIntersConfig": {"Win": 0}, "firstDelayType": 1, "firstDelay": 3)", 0, {}, true},
        {R"("adsIntersConfig": {"Win": 0}, "firstDelayType": 2, "firstDelay": 15)", 14, {}, false},
        {R"("adsIntersConfig": {"Win": 0}, "firstDelayType": 2, "firstDelay": 15)", 16, {}, true},
        {R"("adsIntersConfig": {"Win": 0}, "firstDelayType": 2, "rewardInterDelay": 10)", 9,
         AdType::rewarded_video, false},
        {R"("adsIntersConfig": {"Win": 0}, "firstDelayType": 7)", 99, {}, false},
    };
    for (const auto& [set, seconds, watched, allowed] : cases) {
        Configure(set);
        // Noted before the clock moves, so that the row's seconds count from the ad as well as
        // from the configuration.
        if (watched) Rules().SetLastTimeWatch(*watched);
        Clock::Advance(seconds);
        EXPECT_EQ(AllowsWin(), allowed) << set << " after " << seconds;
    }
}

TEST_F(AdsTest, ProgressChoosesTheSetAndAMissingOneIsTheBuiltIn) {
    ASSERT_TRUE(Rules().LoadAdsConfigData(
        R"({"type": 1, "data": {"AdsSet": {"5": {"firstDelay": 5}, "10": {"firstDelay": 10}}}})"));
    // The set with the highest key not above the play count applies: 7 plays use set 5 and 12
    // plays use set 10. Below the first key, as with 4 plays, the built-in delay of 15 holds.
    for (const auto& [plays, firstDelay] : {std::pair{0, 15}, {4, 15}, {5, 5}, {7, 5}, {10, 10}, {12, 10}}) {
        PlayerDataModel::PlayCountCurrent.Set(plays);
        EXPECT_EQ(Rules().GetCurrentAdsConfig().firstDelay, firstDelay) << plays;
    }
}

TEST_F(AdsTest, TheKeptConfigurationCoversForTheServerUntilItAnswersWell) {
    const std::string kept = ConfigWith(R"("adsIntersConfig": {"Win": 0})");
    SDKLogsPrefs::InterConfig.Set(kept);
    Rules().LoadAudienceDataFromServer();
    // The kept copy steps in about three seconds after an unanswered request, so 2.9 seconds is
    // still too early and 3.1 is enough.
    RunFor(2.9);
    EXPECT_FALSE(Rules().isInitialized());
    RunFor(0.2);
    EXPECT_TRUE(AllowsWin());
    EXPECT_THAT(server->requests.at(0).url,
                HasSubstr("/v4/games/services/remoteconfig?playerId=-1&loginToken=-1"));

    // None of these may overwrite the kept copy, not even those that are valid JSON. Each round
    // ends with a new request, so that the next Answer has one to reply to, including the good one
    // after the loop.
    for (const char* spoilt : {"<html>", "{}", R"({"data": {}})", R"({"data": {"AdsSet": {"x": {}}}})"}) {
        Answer(200, spoilt);
        EXPECT_EQ(SDKLogsPrefs::InterConfig(), kept) << spoilt;
        Rules().LoadAudienceDataFromServer();
    }
    Answer(200, ConfigWith(""));
    // A good answer counts even though the kept copy is already in use. Its set is empty, so Win
    // is no longer allowed.
    EXPECT_FALSE(AllowsWin());
    EXPECT_EQ(SDKLogsPrefs::InterConfig(), ConfigWith(""));
}

TEST_F(AdsTest, FixedDelaysSpaceInterstitialsAndSurviveAClockSetBack) {
    AdsNetworksConfig rule;
    SDKLogsPrefs::SetFirstOpenTime(Clock::LocalNow());
    // With the built-in delays no interstitial may show right after the first open, and 61 seconds
    // later one may.
    EXPECT_FALSE(rule.CanShowInterFromFirstOpen());
    Clock::Advance(61);
    EXPECT_TRUE(rule.CanShowInterFromFirstOpen());

    rule.SetLastTimeWatch(AdType::interstitial);
    Clock::Advance(24);
    // The built-in spacing lies between 24 and 26 seconds. A rewarded video starts the wait again
    // just as an interstitial does.
    EXPECT_FALSE(rule.ShouldShowInterstitial());
    Clock::Advance(2);
    EXPECT_TRUE(rule.ShouldShowInterstitial());
    rule.SetLastTimeWatch(AdType::rewarded_video);
    EXPECT_FALSE(rule.ShouldShowInterstitial());

    // A last showing a billion seconds ahead is what a clock set back leaves behind. Waiting for
    // it would stop interstitials for over 31 years, so a time in the future must not hold them
    // back.
    DateTimeKey("interstitial_last_shown").Set(Clock::LocalNow() + 1e9);
    EXPECT_TRUE(rule.ShouldShowInterstitial());
}

TEST_F(AdsTest, TheAudienceDocumentHasItsOwnCopy) {
    Configure("");
    AudienceManager::LoadAudienceDataFromServer(true);
    Answer(200, R"({"interstitials": [{"positionId": 5}, {"positionId": 4, "interval": 30, "firstDelay": 0,
                    "firstDelayType": 0, "rewardVideoInterval": 0, "mediations": {}}]})");
    // Win is the entry with id 4, and its interval of 30 seconds also counts from the arrival of
    // the document. It is met at exactly 30.
    EXPECT_FALSE(AdsShowCondition::CanShowAds(Win));
    Clock::Advance(30);
    EXPECT_TRUE(AdsShowCondition::CanShowAds(Win));
    EXPECT_FALSE(AdsShowCondition::CanShowAds(Lose));
    // The two documents are kept under separate keys, so the audience answer leaves the ad
    // configuration as it was.
    EXPECT_EQ(SDKLogsPrefs::InterConfig(), ConfigWith(""));
    EXPECT_TRUE(SDKLogsPrefs::AudienceConfig.Exists());
}

TEST_F(AdsTest, AnAudienceDocumentWithoutPositionsEmptiesTheListAndTheLastEntrySetsTheDelays) {
    Configure("");
    // The closing brace is left off on purpose, so that the format below can add a field to the
    // first copy and close the second as it is.
    const std::string win = R"({"positionId": 4, "interval": 0, "firstDelay": 0, "firstDelayType": 0,
                                 "rewardVideoInterval": 0, "mediations": {})";
    AudienceManager::LoadAudienceDataFromServer(true);
    Answer(200, fmt::format(R"({{"interstitials": [{0}, "intervalInGame": 90}}, {0}}}]}})", win));
    EXPECT_TRUE(AdsShowCondition::CanShowAds(Win));
    // The last entry has no intervalInGame and brings the value to 60; the 90 of the first entry
    // does not last.
    EXPECT_EQ(AudienceAdsManager::Instance().timeIntervalInGame, 60);

    AudienceManager::LoadAudienceDataFromServer(true);
    Answer(200, R"({"version": 2})");
    EXPECT_FALSE(AdsShowCondition::CanShowAds(Win));
    // An answer without positions still counts as loaded, and it takes away the Win that the first
    // document listed.
    EXPECT_TRUE(AudienceAdsManager::Instance().loadInterstialDataDone);
}

TEST_F(AdsTest, AReturnIsMetWithAnAdFromTheThirdOpenOnAndOncePerInterval) {
    // Set before Start(), so that the networks have an app-open unit to load when they begin.
    SDKDataAssets::Instance().MAXAppOpenAdUnitId = "open";
    Start();
    const auto returnShowsAd = [this] {
        Play("pause\nresume");
        // Read before the five seconds run, since by then the card has closed.
        const bool shown = IsCardUp();
        RunFor(5);
        return shown;
    };
    // The launch is the first open, so the first return is the second and shows nothing, and the
    // next return is the third. The one after that comes only seconds later and is held back,
    // until the clock has moved on by 45 seconds.
    EXPECT_FALSE(returnShowsAd());
    EXPECT_TRUE(returnShowsAd());
    EXPECT_FALSE(returnShowsAd());
    Clock::Advance(45);
    EXPECT_TRUE(returnShowsAd());
}

TEST_F(AdsTest, BannersGoToTheirEdges) {
    // Positions and ids belong together by index, so 1 goes with "top", 4 with "middle" and 7 with
    // "bottom".
    SDKDataAssets::Instance().bannerPositionList = {1, 4, 7};
    SDKDataAssets::Instance().bannerIDList = {"top", "middle", "bottom"};
    Start();
    EXPECT_TRUE(Ads().IsShowBanner());
    const auto shown = [] {
        return std::pair(bool(Scenes::FindByName("TopBanner")), bool(Scenes::FindByName("BottomBanner")));
    };
    // The banners are allowed, but none is on the screen until ShowBanner asks for it.
    EXPECT_THAT(shown(), Pair(false, false));
    Ads().ShowBanner(true, BannerShowMode::BOT_ONLY);
    EXPECT_THAT(shown(), Pair(false, true));
    Prefs::SetInt("RemoveAds", 1);
    Ads().ShowBanner(true, BannerShowMode::DUAL);
    // RemoveAds wins over the request for both edges, and the bottom banner that was already up
    // goes away too.
    EXPECT_THAT(shown(), Pair(false, false));
}

}  // namespace
}  // namespace qm
