/*
 * Checks friend listings, invitation and login rewards and the network's score list, with settings
 * overrides in place of a real network. Overrides are set before the service that reads them is
 * initialized, and a few frames are run after each step, as results come in later frames. Rewards
 * are read from the saved balances, which add up over the visits of a test.
 */
#include "platform/social.h"
#include "core/popups/ui_controller.h"
#include "data/game_data.h"
#include "data/player_prefs_manager.h"
#include "live/social/friend_listing.h"
#include "live/social/invite_rules.h"
#include "live/social/reward_invite_login.h"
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

    // Repeated visits show that a new listing still gets friends after earlier ones have used them
    // up.
    for (int visit = 0; visit < 3; ++visit) {
        Invites::FriendIds ids;
        const auto note = [&](const std::vector<FacebookFriend>& found) {
            for (const FacebookFriend& person : found) ids.push_back(person.id);
        };
        // The ids and the handler are declared before the listing, so they outlive it and the
        // handler never writes to a list that is gone.
        const FriendListing listing({WholeRun(), note});
        RunFrames(20);
        EXPECT_GT(Count(ids), 20) << visit;
        // The tally counts an id once however often it comes, so it equals the length of the list
        // only when there are no repeats.
        EXPECT_EQ(Invites::TallyOf(ids).fresh, Count(ids)) << "duplicates in visit " << visit;
    }
}

TEST_F(SocialTest, ReferralsPayOnceAndOnlyWhatTheBackendGrants) {
    RemoteConfigManager::InitializeRemoteConfig();
    // The values are merged on a worker.
    ASSERT_TRUE(RunUntil(&RemoteConfigManager::firebaseFectchComplete, 10));
    GameServices::Instance()->SetPendingDynamicLinkReward(true);
    const char* account =
        R"({"base": "live/Account", "children": {"BtnUnbindFB": {}, "BtnSaveAccount": {}}})";
    for (int visit = 0; visit < 2; ++visit) {
        const Ref<Node> menu = Spawn(account);
        RunFrames(2);
        // Still 50 on the second visit: the pending link reward is paid by the first menu and not
        // again.
        EXPECT_EQ(Saved::diamond(), 50);
        if (visit == 1) GameServices::Instance()->SetUnclaimedReferralCount(3);
        Destroy(menu);
        RunFrames();
    }
    // Three referrals are unclaimed but the backend confirms two, so 2 times 50 is added to the 50
    // already there. The answer comes after the menu was destroyed, so the payment may not depend
    // on it.
    Answer(200, R"({"claimedCount": 2})");
    EXPECT_EQ(Saved::diamond(), 150) << "paid although the menu has gone";
}

// The first login's reward, paid as the login ends, with amounts that remote configuration may leave unknown.
class LoginRewardTest : public SocialTest {
protected:
    // The overrides are JSON text and are placed in the settings unquoted. They must be set before
    // the configuration is initialized, and the menu comes only when the merge is complete, so
    // that the reward is worked out from the merged amounts.
    Ref<Node> PayWith(std::string_view overrides) {
        Settings::Override(R"({"remoteConfigOverrides": )" + std::string(overrides) + "}");
        RemoteConfigManager::InitializeRemoteConfig();
        // EXPECT and not ASSERT, because an ASSERT returns without a value and so cannot stand in
        // a function that returns one.
        EXPECT_TRUE(RunUntil(&RemoteConfigManager::firebaseFectchComplete, 10));
        const Ref<Node> account =
            Spawn(R"({"base": "live/Account", "children": {"BtnUnbindFB": {}, "BtnSaveAccount": {}}})");
        RunFrames(2);
        account->Get<RewardInviteLoginFB>()->ShowLoginFBReward();
        RunFrames(2);
        return account;
    }
};

TEST_F(LoginRewardTest, IsCreditedAtOnceWithNoPopup) {
    const Ref<Node> account = PayWith(R"({"login_fb_reward": {"gem": 30, "coin": 70}})");
    EXPECT_EQ(Saved::diamond(), 30);
    EXPECT_EQ(Saved::gold(), 70);
    // Reads true once the reward has been paid; the test below gets false while it is still due.
    EXPECT_TRUE(GameData::CanReciveRewardLoginFB());
    EXPECT_FALSE(account->Find("YourReward")->Get<UIController>()->isShow());
}

TEST_F(LoginRewardTest, StaysDueWhileItsAmountsAreUnknown) {
    PayWith(R"({"invite_friends_reward": ""})");
    EXPECT_EQ(Saved::diamond(), 0);
    EXPECT_FALSE(GameData::CanReciveRewardLoginFB()) << "paid nothing, so still to be paid";
}

TEST_F(SocialTest, TheNetworksOwnScoresAreNumberedBelowThePodium) {
    // Four entries, as the first three places show no number: the text "4" must appear and "3"
    // must not. The picture address is no web address, and the list must come up without any
    // request to the server.
    FBLogin::Instance().lstPlayerScore.assign(4, {"Pal", "1", 900, "file:///etc/passwd"});
    Spawn<UIController>(R"({"base": "live/NetworkScores"})")->Show();
    Play("until text 4 1\nuntil no text 3 1\nwait 1\nlegible");
    EXPECT_TRUE(server->requests.empty());
}

}  // namespace
}  // namespace qm
