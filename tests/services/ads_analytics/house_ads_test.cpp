/*
 * Shows the house ads, logs in to the social service and checks the reports, links and scores that
 * result. HouseAdsTest builds the screens itself and drives them through the shared OLVScripts,
 * OLVData and FBLogin objects, then reads the requests that the scripted server has recorded. The
 * entries and the orientation are set before a screen is shown, as showing it is what uses them.
 * HouseAdsServerTest starts from the Splash scene instead and waits for the reports to arrive at a
 * ReportServer.
 */
#include "platform/social.h"
#include "services/ads_analytics/house_ads/fb_login.h"
#include "services/ads_analytics/house_ads/house_ad_views.h"
#include "services/ads_analytics/house_ads/olv_scripts.h"
#include "services/ads_analytics/scripted_server_test.h"
#include "support/report_server.h"

namespace qm {
namespace {

using namespace testing;

class HouseAdsTest : public ScriptedServerTest {
protected:
    static void UseServer(std::string_view url) {
        // The doubled braces are how fmt writes a single one, so the result is a JSON object with
        // the one setting.
        Settings::Override(fmt::format(R"({{"crossPromotionUrl": "{}"}})", url));
    }
    void LogIn() {
        Social::Initialize();
        FBLogin::Instance().PromptForFBLogin();
        RunFrames(5);
    }
    // Address and body are joined so that one matcher covers both. The requests are never cleared,
    // so the list holds everything since the test began.
    std::vector<std::string> Reports() const {
        std::vector<std::string> reports;
        for (const HttpRequest& request : server->requests)
            reports.push_back(request.url + " " + request.body);
        return reports;
    }
};

TEST_F(HouseAdsTest, TheListReportsItsShowingAndItsTapsAndClosesOnBack) {
    UseServer(kAddress);
    Instantiate(Resources::Require("ads/HouseAds"));
    RunFrames();
    OLVData::Current().lstMoreGame = {{7, "Kites", "https://kites.test"}};
    OLVData::Current().dicSpr[7] = Picture::Named("ui/glyph/star");
    std::string opened;
    Device::LinkOpened().Connect(WholeRun(), [&](const std::string& url) { opened = url; });

    OLVScripts::THIS->ShowMoreGame();
    // The script waits for the entry to appear, taps it, goes back and waits for the text to
    // vanish, so a list that stays open fails here.
    Play("until text Kites 1\ntap MoreGamesCell\nback\nuntil no text Kites 1");
    EXPECT_EQ(opened, "https://kites.test");
    // The impression of the list carries no ids, while the click names the entry that was tapped.
    EXPECT_THAT(Reports(), ElementsAre(R"(https://server.test/api/v2/apps/0/ads/impression {"adIds":[]})",
                                       R"(https://server.test/api/v2/apps/0/ads/click {"adIds":[7]})"));
}

TEST_F(HouseAdsTest, TheCanvasHasAScreenForEachOrientationAndKeepsTheSocialBarOffAnInterstitial) {
    Instantiate(Resources::Require("ads/HouseAds"));
    RunFrames();
    // The search takes in inactive nodes, so the canvas is found before anything is shown on it.
    const Ref<CanvasMoreGame> canvas = Scenes::Find<CanvasMoreGame>(Search::IncludeInactive);
    ASSERT_TRUE(canvas);
    const auto shown = [&](std::string_view name) { return canvas->node->Find(name)->IsActive(); };

    OLVData::Current().isPortrait = false;
    OLVScripts::THIS->ShowMoreGame();
    EXPECT_EQ(Vec2(canvas->scaleX, canvas->scaleY), Vec2(1280, 800));
    EXPECT_TRUE(shown("LandscapeList") && shown("SocialBar") && !shown("PortraitList"));
    canvas->Close();

    OLVData::Current().isPortrait = true;
    OLVScripts::THIS->ShowMyInterstitial();
    EXPECT_EQ(Vec2(canvas->scaleX, canvas->scaleY), Vec2(800, 1280));
    EXPECT_TRUE(shown("Interstitial") && !shown("SocialBar") && !shown("LandscapeList"));
    // Nothing closes the interstitial first: showing the list has to hide it and bring the social
    // bar back.
    OLVScripts::THIS->ShowMoreGame();
    EXPECT_TRUE(shown("PortraitList") && shown("SocialBar") && !shown("Interstitial"));
}

TEST_F(HouseAdsTest, AnIconRowRepeatsItsEntries) {
    UseServer(kAddress);
    const char* row = R"({"MoreGameController": {"icons": ["A", "B", "C"]}, "children": {
        "A": {"OLV::GameItem": {}}, "B": {"OLV::GameItem": {}}, "C": {"OLV::GameItem": {}}}})";
    // This row is spawned before the entries are set and adds no report, as a single request is
    // expected in the end. The second row has three places for two entries, so it starts over
    // after the last: 4, 9, 4.
    Spawn(row);
    RunFrames(2);
    OLVData::Current().lstIcon = {{4}, {9}};
    Spawn(row);
    RunFrames(2);
    EXPECT_THAT(Reports(), ElementsAre(R"(https://server.test/api/v2/apps/impression {"adIds":[4,9,4]})"));
}

TEST_F(HouseAdsTest, TheAccessTokenGoesOnlyToAConfiguredHttpsServer) {
    // The plain address leads to the same recording server, so a token sent there would show up in
    // the reports. Of the three logins, only the one with the https address may leave a request.
    Http::Route("http://plain.test", server);
    for (const char* url : {"", "http://plain.test", kAddress}) {
        UseServer(url);
        LogIn();
    }
    EXPECT_THAT(Reports(), ElementsAre(AllOf(StartsWith(kAddress), HasSubstr(Social::Token()->text))));
    // The event log is a file on the device, and the token must not get into it either.
    EXPECT_THAT(DataFiles::Read(EventLog::kFileName).value_or(""), Not(HasSubstr(Social::Token()->text)));
}

TEST_F(HouseAdsTest, AScoreIsPostedOnlyWithPermissionAndRanksAmongFriends) {
    Settings::Override(
        R"({"socialFriends": [{"id": "2", "name": "Bo", "picture": "b.png", "score": 50, "plays": true}]})");
    LogIn();
    FBLogin& client = FBLogin::Instance();
    // This holds for one result, so the first post is refused and leaves the scores empty, while
    // the second goes through. The player's 70 then ranks above the friend's 50.
    Social::OverrideNextResult({.cancelled = true});
    client.PostScore(70);
    RunFrames(10);
    EXPECT_THAT(client.lstPlayerScore, IsEmpty());

    client.PostScore(70);
    RunFrames(10);
    EXPECT_THAT(client.lstPlayerScore,
                ElementsAre(FieldsAre("Pilot", "1001", 70, ""), FieldsAre("Bo", "2", 50, "b.png")));
    EXPECT_EQ(client.playerScore, 70);
}

TEST_F(HouseAdsTest, AScoreboardEntryThatCannotBeReadLeavesOutOnlyItself) {
    LogIn();
    FBLogin& client = FBLogin::Instance();
    // The score "50" is text and still counts as 50. The entry without an id is dropped although
    // its score is the highest, and the others keep the order of the answer. The player's own
    // score comes from the entry with id 1001.
    Social::OverrideNextResult({.body = R"({"data": [{"user": {"id": "2", "name": "Bo"}, "score": "50"},
        {"user": {"name": "Nobody"}, "score": 90}, {"user": {"id": "1001", "name": "Pilot"}, "score": 70}]})"});
    client.CallShowLeaderBoardFB();
    RunFrames(5);
    EXPECT_THAT(client.lstAllFriend, ElementsAre(FieldsAre("2", "Bo", 50), FieldsAre("1001", "Pilot", 70)));
    EXPECT_THAT(client.lstPlayerScore,
                ElementsAre(FieldsAre("Bo", "2", 50, ""), FieldsAre("Pilot", "1001", 70, "")));
    EXPECT_EQ(client.playerScore, 70);
}

TEST_F(HouseAdsTest, TheScreenCanBeShared) {
    LogIn();
    Make<OLVFB>()->Run(FBLogin::ShareScreen());
    RunFrames(4);
    EXPECT_THAT(LoggedEvents("social"), testing::Contains(R"(me/photos{"image":"Screenshot.png"})"));
}

class HouseAdsServerTest : public GameTest {
protected:
    std::vector<std::string> ReportsOnceThereAre(size_t count) {
        // Frames have to keep running during the wait, or the game would not get to send its
        // reports.
        return server.ReportsOnceThereAre(count, [this] { RunFrames(); });
    }

    ReportServer server;
};

TEST_F(HouseAdsServerTest, TheStartUpSceneStartsTheHouseAdsWhoseReportsReachTheServer) {
    Settings::Override(fmt::format(R"({{"crossPromotionUrl": "{}"}})", server.address));
    Scenes::LoadNow("Splash");
    Play("include steps/to_menu.play");
    ASSERT_TRUE(OLVScripts::THIS) << "outlives the start-up scene";
    ASSERT_TRUE(OLVFB::THIS);

    OLVScripts::THIS->ShowMoreGame();
    Play("tap LoginButton\nwait 0.5");
    // A new item has been given no entry, so its click reports id 0.
    Make<OLV::GameItem>()->OpenURL();
    const std::string lead = "/api/v2/apps/0/ads/";
    const std::string headers = " pn=game.quillmere d= type=application/json ";
    ASSERT_TRUE(Social::Token());
    // The reports are separate requests and may arrive in any order.
    EXPECT_THAT(ReportsOnceThereAre(3),
                UnorderedElementsAre(lead + "impression" + headers + R"({"adIds":[]})",
                                     lead + "impression" + headers + R"({"fbId":"1001","token":")" +
                                         Social::Token()->text + R"("})",
                                     lead + "click" + headers + R"({"adIds":[0]})"));
}

}  // namespace
}  // namespace qm
