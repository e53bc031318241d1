#include "platform/social.h"
#include "core/popups/ui_controller.h"
#include "data/player_prefs_manager.h"
#include "live/social/friend_listing.h"
#include "live/social/invite_rules.h"
#include "services/ads_analytics/house_ads/fb_login.h"
#include "services/ads_analytics/scripted_server_test.h"
#include "services/backend/game_services.h"
#include "services/backend/remote_config_manager.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;
using SocialTest = ScriptedServerTest;

TEST_F(SocialTest, AListingThatRunsOutRestartsOnceWithoutDuplicates) {
    std::string friends = R"({"id": "0", "name": "Pal"})";
    for (int i = 1; i < 30; ++i)
        friends += fmt::format(R"(, {{"id": "{}", "name": "Pal", "plays": true}})", i);
    Settings::Override(R"({"socialFriends": [)" + friends + "]}");
    Social::Initialize();
    RunFrames(3);
    Social::LogIn({"user_friends"}, {});
    RunFrames(3);

    for (int visit = 0; visit < 3; ++visit) {
        Invites::FriendIds ids;
        const auto note = [&](const std::vector<FacebookFriend>& found) {
            for (const FacebookFriend& person : found) ids.push_back(person.id);
        };
        const FriendListing listing({WholeRun(), note});
        RunFrames(20);
        EXPECT_GT(Count(ids), 20) << visit;
        EXPECT_EQ(Invites::TallyOf(ids).fresh, Count(ids)) << "duplicates in visit " << visit;
    }
}

TEST_F(SocialTest, ReferralsPayOnceAndOnlyWhatTheBackendGrants) {
    RemoteConfigManager::InitializeRemoteConfig();
    RunFrames(5);
    GameServices::Instance()->SetPendingDynamicLinkReward(true);
    const char* account =
        R"({"base": "live/Account", "children": {"BtnUnbindFB": {}, "BtnSaveAccount": {}}})";
    for (int visit = 0; visit < 2; ++visit) {
        const Ref<Node> menu = Spawn(account);
        RunFrames(2);
        EXPECT_EQ(Saved::diamond(), 50);
        if (visit == 1) GameServices::Instance()->SetUnclaimedReferralCount(3);
        Destroy(menu);
        RunFrames();
    }
    Answer(200, R"({"claimedCount": 2})");
    EXPECT_EQ(Saved::diamond(), 150) << "paid although the menu has gone";
}

TEST_F(SocialTest, TheNetworksOwnScoresAreNumberedBelowThePodium) {
    FBLogin::Instance().lstPlayerScore.assign(4, {"Pal", "1", 900, "file:///etc/passwd"});
    Spawn<UIController>(R"({"base": "live/NetworkScores"})")->Show();
    Play("until text 4 1\nuntil no text 3 1\nwait 1\nlegible");
    EXPECT_TRUE(server->requests.empty());
}

}  // namespace
}  // namespace qm
