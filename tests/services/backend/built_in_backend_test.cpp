// The services against the backend that ships with the game.

#include <nlohmann/json.hpp>

#include "data/player_prefs_manager.h"
#include "economy/gifts/gift_code_rewards.h"
#include "engine/assets/resources.h"
#include "platform/backend/backend_state.h"
#include "platform/data_files.h"
#include "platform/integrity.h"
#include "platform/settings.h"
#include "platform/sha256.h"
#include "services/backend/account_binding.h"
#include "services/backend/game_profile_manager.h"
#include "services/backend/game_services.h"
#include "services/backend/rest_client.h"
#include "services/backend/vexmoor_player_prefs.h"
#include "support/lossy_backend.h"
#include "support/platform_test.h"

namespace qm {
namespace {

using namespace PlayerPrefsManager;
using namespace VexmoorPlayerPrefs;

// The ids of the two leaderboards, as scores and queries name them.
constexpr int kCampaign = 2342371;
constexpr int kWorldBoss = 2342372;
constexpr int kHour = 3600;
constexpr int kWeek = 7 * 24 * kHour;

class BuiltInBackendTest : public PlatformTest {
protected:
    BuiltInBackendTest() {
        // The folder comes before the registration, as the backend keeps its players in a data
        // file that has to outlast a Restart.
        UseDataFolder();
        Register();
    }

    // Also used after a Restart. With the stored preferences still there the player stays the
    // same; after Reinstall has deleted them the backend gives out a new id.
    void Register() {
        GameServices::Instance()->Initialize();
        RunFrames();
    }
    // The same backend, seen from a new installation, which has no backup of the old one's game either.
    void Reinstall() {
        // Both are removed before the restart, so the new start finds neither. The backend's own
        // file stays, which is why it still knows the earlier players.
        Prefs::DeleteAll();
        DataFiles::Remove("prefs.backup.db");
        Restart();
        Register();
    }

    // What the callback that `ask` is given hears.
    template <class T, class Ask>
    std::decay_t<T> Hear(Ask ask) {
        // The answer may be a reference that lasts only for the call, so a copy is kept. If the
        // callback stays silent, the expectation fails and value() throws, which ends the test
        // instead of going on without an answer.
        std::optional<std::decay_t<T>> answer;
        ask(Callback<T>(WholeRun(), [&](T value) { answer.emplace(value); }));
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }, 1));
        return answer.value();
    }
    RestReply Send(std::string_view path, const Json& body = {}, const RestClient::Query& query = {}) {
        // The default body is a null Json, which makes this a GET. Passing {} does the same, so a
        // query can follow it; any other body makes a POST.
        const HttpMethod method = body.is_null() ? HttpMethod::Get : HttpMethod::Post;
        return Hear<const RestReply&>(
            [&](auto done) { RestClient::SendRequest(method, path, query, body.dump(), done); });
    }
    std::vector<LeaderboardItem> Board(const LeaderboardQuery& query) {
        const auto fetch = [&](auto done) { GameServices::Instance()->FetchLeaderboard(query, done); };
        return Hear<const std::optional<LeaderboardResponse>&>(fetch).value().items;
    }
    // Below zero once a week with fights has ended and waits for its player. An answer without the
    // info or the seconds throws.
    int SecondsLeft() {
        const auto ask = [](auto done) {
            GameServices::Instance()->GetPeriodicallyLeaderboadInfo(kWorldBoss, done);
        };
        return Hear<const std::optional<PeriodicallyLeaderboardInfo>&>(ask).value().remainSeconds.value();
    }
    RestReply Redeem(const std::string& code) {
        return Send(RestAPIConstant::API_REDEEM_GIFTCODE, {{"playerId", PlayerId()}, {"code", code}});
    }
    // What every game stores from its first start on, with the gold given.
    static void Play(int goldOwned) {
        UpdatePlayerPlane(0, 0, PlayerPlaneState::Available, false);
        gold.Set(goldOwned);
    }
    // Whether the account turned out to be another player's.
    bool LogIn() {
        // The login has to be answered first, since it brings the token under which the copy is
        // then loaded. The frames let the loaded copy arrive and take effect.
        const bool isAnother = Hear<bool>([](auto done) { FacebookHelper::Instance().Login({}, done); });
        GameProfileManagerSO::Instance().LoadAndApplyData({});
        RunFrames();
        return isAnother;
    }
};

// The digests as a server computes them, from the shared salt.
std::string CopyDigest(std::string_view salt, int playerId, std::string_view data) {
    // The numbers place the arguments, so the salt stands at both ends. Salt "ab", player 7 and
    // data "{}" give the digest of "ab7{}game.quillmere1ab".
    return Sha256Hex(fmt::format("{0}{1}{2}game.quillmere1{0}", salt, playerId, data));
}
std::string ReferralDigest(std::string_view salt, int eventId, int referrer, std::string_view deviceId) {
    // The salt comes before the event and again before the referrer: "ab", event 1, referrer 42
    // and device "dev" give the digest of "ab1ab42dev".
    return Sha256Hex(fmt::format("{0}{1}{0}{2}{3}", salt, eventId, referrer, deviceId));
}

TEST_F(BuiltInBackendTest, AnAccountBringsItsProgressToANewInstallation) {
    const int first = PlayerId();
    Play(777);
    EXPECT_FALSE(LogIn());
    // Saved after the login, so the copy belongs to the account and can follow it to another
    // installation.
    GameProfileManagerSO::Instance().SaveDataIfNeed();
    RunFrames();

    Reinstall();
    // The new installation first registers as a player of its own. Only the login turns it into
    // the first player and brings back the gold.
    EXPECT_NE(PlayerId(), first);
    EXPECT_TRUE(LogIn());
    EXPECT_EQ(PlayerId(), first);
    EXPECT_EQ(gold(), 777);
}

TEST_F(BuiltInBackendTest, AGiftCodeServesEachPlayerOnceAndAnswersARepeatAsOne) {
    EXPECT_FALSE(Redeem("NO SUCH CODE").ok());
    const Json gifts = {{"Gold", 2000}, {"Diamond", 20}, {"Energy", 10}};
    // Spaces around a code and its letter case do not matter, so this spends the same code as
    // "WELCOME" below.
    EXPECT_EQ(Json::parse(Redeem(" welcome ").data), gifts);
    // The repeat has to be recognised from what was stored, not from memory. After the reinstall a
    // new player asks, who gets the gifts without the repeat mark.
    Restart();
    Json repeat = gifts;
    repeat["repeat"] = true;
    EXPECT_EQ(Json::parse(Redeem("WELCOME").data), repeat);
    Reinstall();
    EXPECT_EQ(Json::parse(Redeem("WELCOME").data), gifts);
}

TEST_F(BuiltInBackendTest, ADamagedFileIsKeptAndThePlayerIsStillServed) {
    // The JSON breaks off, so no player can be read from it. The backend sets the file aside under
    // a new name and still serves an id that was registered in it.
    DataFiles::Write("backend.json", "{\"players\": [");
    Restart();
    EXPECT_TRUE(Redeem("WELCOME").ok());
    EXPECT_EQ(DataFiles::Read("backend.json.damaged-1"), "{\"players\": [");
}

TEST_F(BuiltInBackendTest, TheCampaignBoardRanksFiltersAndAlwaysShowsTheCaller) {
    for (const int score : {300, 500, 400, 100}) {
        Reinstall();
        // UpdateScore replaces the score even with a lower one, so none of the 9999s may show up
        // on the board.
        GameServices::Instance()->UpdateScore({kCampaign, 9999}, {});
        GameServices::Instance()->UpdateScore({kCampaign, score, score == 500 ? 1 : 0}, {});
    }
    const auto ranks = [&](const LeaderboardQuery& query) {
        std::vector<std::pair<int, int64_t>> found;
        for (const LeaderboardItem& item : Board(query)) found.emplace_back(item.rank, item.score);
        return found;
    };
    using Ranks = std::vector<std::pair<int, int64_t>>;
    // The caller is the last one registered, with 100 and rank 4. The limit of 1 gives the 500,
    // the caller is added with the one above it, and the 400 at rank 2 falls out.
    EXPECT_EQ(ranks({.leaderboardId = kCampaign, .limit = 1, .aboveCount = 1}),
              (Ranks{{1, 500}, {3, 300}, {4, 100}}));
    // Class 0 leaves out the 500, so the ranks are counted anew: 400, 300, 100. The caller is
    // third and is shown despite the limit. In the friend view below it stands alone and is first.
    EXPECT_EQ(ranks({.leaderboardId = kCampaign, .clazz = 0, .limit = 1}), (Ranks{{1, 400}, {3, 100}}));
    EXPECT_EQ(ranks({.leaderboardId = kCampaign, .view = LeaderboardView::Friend, .limit = 9}),
              (Ranks{{1, 100}}));
}

TEST_F(BuiltInBackendTest, AFinishedWeekWaitsForItsPlayer) {
    const LeaderboardQuery week{.leaderboardId = kWorldBoss, .scope = "periodically", .limit = 21};
    Clock::Advance(SecondsLeft() + 1);
    // The tolerance covers the time that passes while the frames of the request run.
    EXPECT_NEAR(SecondsLeft(), kWeek, 2) << "a week without a fight just turns";

    // AddScore sums, 40 + 60 = 100, while the metadata is that of the latest fight, so winCount is
    // 2.
    GameServices::Instance()->AddScore({kWorldBoss, 40, 0, R"({"winCount":1})"}, {});
    GameServices::Instance()->AddScore({kWorldBoss, 60, 0, R"({"winCount":2})"}, {});
    // However late the player comes back, and even at a second visit three weeks on, the finished
    // week is still waiting.
    for (int visit = 0; visit < 2; ++visit) {
        Clock::Advance(3 * kWeek);
        Restart();
        EXPECT_LT(SecondsLeft(), 0);
    }
    EXPECT_EQ(Board(week).at(0).score, 100);
    // After the last visit the finished board is still there at 11 hours. At 13 hours, two more, a
    // new week is running and the board is empty.
    Clock::Advance(11 * kHour);
    EXPECT_EQ(Board(week).at(0).MetadataInt("winCount"), 2);

    Clock::Advance(2 * kHour);
    EXPECT_GT(SecondsLeft(), 0);
    EXPECT_TRUE(Board(week).empty());
}

TEST_F(BuiltInBackendTest, TheSeasonalEventComesEveryYear) {
    // Each row is a time and the day on which the running season began, or an empty text when none
    // is on. The season runs from December 15 through January 5, so a January date belongs to the
    // start in the year before.
    const std::pair<const char*, const char*> startsSeenOn[] = {
        {"2026-12-14 23:59:00", ""},
        {"2026-12-15 00:00:01", "2026-12-15"},
        {"2027-01-05 23:59:00", "2026-12-15"},
        {"2027-01-06 00:00:01", ""},
        {"2031-12-31 12:00:00", "2031-12-15"},
        // A season that the calendar cannot hold in full is not on.
        {"9999-12-31 23:59:59", ""},
        {"0001-01-02 12:00:00", ""},
    };
    for (const auto& [now, start] : startsSeenOn) {
        // The clock takes its start time when a run begins, so each row needs a run of its own.
        EndRun();
        options.startTime = Clock::Parse(now);
        BeginRun();
        const Json events = Json::parse(Send(RestAPIConstant::API_EVENTS).data).at("events");
        // The first character of an empty text is the terminating zero, so such a row expects no
        // events.
        ASSERT_EQ(events.size(), *start ? 1 : 0) << now;
        if (events.empty()) continue;
        // The definition is JSON kept as text inside the answer, so it has to be parsed once more.
        // Its offset depends on the time zone, and the pattern accepts any.
        const Json definition = Json::parse(events[0].at("definition").get<std::string>());
        EXPECT_THAT(definition.at("startAt").get<std::string>(),
                    testing::MatchesRegex(std::string(start) + " 00:00:00 [-+][0-9]{2}:[0-9]{2}"));
        EXPECT_GT(definition.at("endAt"), definition.at("startAt"));
    }
}

TEST_F(BuiltInBackendTest, TheSkillRatingFollowsRecentBattles) {
    const auto ratingAfter = [&](bool pass) {
        const Json battle = {{"playerId", PlayerId()}, {"pass", pass}, {"remainedHPpercentage", 90}};
        // Five battles go unread and the sixth gives the rating. The second call follows six
        // losses of the same player, yet six wins raise the rating from 0 to 2.
        for (int i = 0; i < 5; ++i) Send(RestAPIConstant::API_SKILL_RATING, battle);
        return Json::parse(Send(RestAPIConstant::API_SKILL_RATING, battle).data).at("rating").get<int>();
    };
    EXPECT_EQ(ratingAfter(false), 0);
    EXPECT_EQ(ratingAfter(true), 2);
}

TEST_F(BuiltInBackendTest, AReferralIsCreditedOnce) {
    const int referrer = PlayerId();
    Reinstall();
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The game remembers that it has reported. Clearing that makes it send a second report,
        // which the backend must not count again: a claim for 5 gets 1, and the next gets 0.
        ReferralReported.Set(false);
        GameServices::Instance()->dynamicLinkInfo = {referrer, 1};
        GameServices::Instance()->ReportReferral();
        RunFrames();
    }
    EXPECT_TRUE(GameServices::Instance()->PendingDynamicLinkReward());
    const Json claim = {{"playerId", referrer}, {"claimCount", 5}};
    EXPECT_EQ(Send(RestAPIConstant::API_REFERRAL_REWARD, claim).data, R"({"claimedCount":1})");
    EXPECT_EQ(Send(RestAPIConstant::API_REFERRAL_REWARD, claim).data, R"({"claimedCount":0})");
}

TEST_F(BuiltInBackendTest, ACopyIsKeptAndServedOnlyUnderItsDigestAndTheTokenThatWasIssued) {
    const std::string salt = Settings::GetString("integritySalt");
    EXPECT_THAT(salt, testing::MatchesRegex("[a-z0-9]{8}"));
    LogIn();
    const int id = PlayerId();
    const std::string token = LoginToken();
    const std::string kept = R"({"intFields":{"player_gold":5}})";
    const std::string forged = R"({"intFields":{"player_gold":99999}})";
    // A token that the backend did issue, but to another player; it must open nothing of this
    // player's.
    const Json stranger =
        Json::parse(Send(RestAPIConstant::API_LOGIN, {{"authId", "stranger"}, {"playerId", -1}}).data);
    const std::string strangersToken = stranger.at("loginToken");

    // The good copy is saved first, and the refused ones all carry the forged gold, so the load
    // further down would reveal any that had been kept. Rows that fail on the digest have the
    // right token and get 403; rows that fail on the token have the right digest and get 401.
    const struct {
        const char* what;
        std::string data, hash, token;
        int status;
    } saves[] = {
        {"the real one", kept, CopyDigest(salt, id, kept), token, 200},
        {"a digest without the salt", forged, CopyDigest("", id, forged), token, 403},
        {"another copy's digest", forged, CopyDigest(salt, id, kept), token, 403},
        {"another player's digest", forged, CopyDigest(salt, id + 1, forged), token, 403},
        {"no digest", forged, "", token, 403},
        {"a token that was never issued", forged, CopyDigest(salt, id, forged), "local-session", 401},
        {"another player's token", forged, CopyDigest(salt, id, forged), strangersToken, 401},
        {"no token", forged, CopyDigest(salt, id, forged), "", 401},
    };
    for (const auto& save : saves) {
        const Json body = {{"playerId", id},    {"deviceId", DeviceId()}, {"loginToken", save.token},
                           {"hash", save.hash}, {"clientTimestamp", 1},   {"data", save.data}};
        EXPECT_EQ(Send(RestAPIConstant::API_PLAYER_PROFILE, body).statusCode, save.status) << save.what;
    }

    const auto load = [&](const std::string& given) {
        const RestClient::Query query = {{"playerId", std::to_string(id)}, {"loginToken", given}};
        return Send(RestAPIConstant::API_PLAYER_PROFILE, {}, query);
    };
    EXPECT_EQ(load(strangersToken).statusCode, 401);
    EXPECT_EQ(load("").statusCode, 401);
    const RestReply reply = load(token);
    EXPECT_EQ(reply.statusCode, 200);
    // The copy comes back unchanged, together with the digest it was saved under.
    EXPECT_EQ(reply.data, Json({{"hash", CopyDigest(salt, id, kept)}, {"data", kept}}).dump());

    LogIn();
    EXPECT_EQ(load(token).statusCode, 401) << "a new login voids the token before it";
    // The token is taken before the logout, since it is tried once more afterwards. The token from
    // the first login cannot log out, as the second login has replaced it.
    const Json leaving = {{"playerId", id}, {"deviceId", DeviceId()}, {"loginToken", LoginToken()}};
    EXPECT_EQ(Send(RestAPIConstant::API_LOGOUT, {{"playerId", id}, {"loginToken", token}}).statusCode, 401);
    EXPECT_EQ(Send(RestAPIConstant::API_LOGOUT, leaving).statusCode, 200);
    EXPECT_EQ(load(leaving.at("loginToken")).statusCode, 401) << "a logout voids the token";
}

TEST_F(BuiltInBackendTest, AReferralIsCreditedOnlyUnderItsDigest) {
    const std::string salt = Settings::GetString("integritySalt");
    const int referrer = PlayerId();
    Reinstall();
    const auto report = [&](const std::string& hash) {
        const Json body = {{"referralEventId", 1},
                           {"targetPlayerId", PlayerId()},
                           {"referralPlayerId", referrer},
                           {"advertisingId", nullptr},
                           {"deviceId", DeviceId()},
                           {"isFirstTime", true},
                           {"hash", hash}};
        return Send(RestAPIConstant::API_REFERRAL, body).statusCode;
    };
    // Each refused report is wrong in one ingredient: the salt, the event or the device. The right
    // one comes last, because once it is credited a further report would be a repeat.
    EXPECT_EQ(report(ReferralDigest("", 1, referrer, DeviceId())), 403);
    EXPECT_EQ(report(ReferralDigest(salt, 2, referrer, DeviceId())), 403);
    EXPECT_EQ(report(ReferralDigest(salt, 1, referrer, "elsewhere")), 403);
    EXPECT_EQ(report(ReferralDigest(salt, 1, referrer, DeviceId())), 200);
}

// Before the backend checked copies and tokens, the player's own game digested copies without the salt, and
// every login was given the token "local-session".
TEST_F(BuiltInBackendTest, WhatTheBackendKeptBeforeItCheckedStillServesAndNoForgeryDoes) {
    // Layout 0 stands for a file from before the checks. Only there does an unsalted digest
    // restore the copy; a digest that fits nothing is refused there too, and so is an unsalted one
    // in a file of the current layout.
    const struct {
        bool unsalted;
        int layout;
        bool restored;
    } cases[] = {{true, 0, true}, {false, 0, false}, {true, BackendState::kLayout, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unsalted << " " << c.layout);
        // Without this the cases would share one backend, and the account would still belong to
        // the player of the case before.
        DataFiles::Remove("backend.json");
        Reinstall();
        LogIn();
        Play(777);
        GameProfileManagerSO::Instance().SaveDataIfNeed();
        RunFrames();

        // The file is edited directly to look like one from an earlier state, with no issued token
        // on record. The restart after Save makes the backend read it.
        BackendState state = BackendState::Load();
        BackendPlayer& player = state.players.at(PlayerId());
        player.cloudHash = c.unsalted ? CopyDigest("", PlayerId(), player.cloudData) : "0000";
        player.loginTokenDigest.clear();
        state.layout = c.layout;
        ASSERT_TRUE(state.Save());
        // With the gold at 0, a later 777 can come only from the backend's copy.
        gold.Set(0);
        Restart();
        const RestClient::Query asBefore = {{"playerId", std::to_string(PlayerId())},
                                            {"loginToken", "local-session"}};
        // The old token is accepted just while the file has layout 0 and no login has taken place.
        // After the login it gets 401 in every case.
        EXPECT_EQ(Send(RestAPIConstant::API_PLAYER_PROFILE, {}, asBefore).statusCode,
                  c.layout == 0 ? 200 : 401);
        LogIn();
        EXPECT_EQ(gold(), c.restored ? 777 : 0);
        EXPECT_EQ(Send(RestAPIConstant::API_PLAYER_PROFILE, {}, asBefore).statusCode, 401)
            << "a login voids it";
    }
}

// The backend may carry out a rename whose answer never comes. It is given the old name back before the
// rename is called failed, and, when that is lost as well, at each later start and login until it has taken
// it.
TEST_F(BuiltInBackendTest, ARenameWhoseAnswerIsLostIsUndoneOnTheBackend) {
    using Loss = LossyBackend::Loss;
    // Each entry in losses names a path and what goes missing. With Answer the backend has done
    // the work and the game does not hear of it; with Request the backend is never reached.
    const auto network = std::make_shared<LossyBackend>();
    Http::Route(BuiltInBackend::kAddress, network);
    const std::string before = VexmoorPlayerPrefs::PlayerName().value();
    const auto rename = [&](const std::string& name) {
        std::optional<bool> renamed;
        GameServices::Instance()->RenamePlayer(name, {WholeRun(), [&](bool ok) { renamed = ok; }});
        EXPECT_TRUE(RunUntil([&] { return renamed.has_value(); }, 30));
        // Should no answer come, true makes the expected failures fail as well, so silence is not
        // taken for a refusal.
        return renamed.value_or(true);
    };
    const auto onBackend = [] { return BackendState::Load().players.at(PlayerId()).name; };
    const std::string path = RestAPIConstant::API_PLAYER_NAME;

    // Only the answer to the rename is lost. The old name is put back at once, so the two sides
    // agree and nothing is left to do.
    network->losses = {{path, Loss::Answer}};
    EXPECT_FALSE(rename("Quill"));
    EXPECT_EQ(std::tuple(onBackend(), VexmoorPlayerPrefs::PlayerName()), std::tuple(before, before));
    EXPECT_FALSE(NameToPutBack().has_value());

    // The second loss hits the request that puts the old name back, so the backend keeps "Quill"
    // while the game shows the old name.
    network->losses = {{path, Loss::Answer}, {path, Loss::Request}};
    EXPECT_FALSE(rename("Quill"));
    EXPECT_EQ(std::tuple(onBackend(), VexmoorPlayerPrefs::PlayerName()), std::tuple("Quill", before)) << "not settled yet";
    LogIn();
    RunFrames(4);
    EXPECT_EQ(std::tuple(onBackend(), VexmoorPlayerPrefs::PlayerName()), std::tuple(before, before))
        << "a login brings the old name";

    network->losses = {{path, Loss::Answer}, {path, Loss::Request}};
    EXPECT_FALSE(rename("Quill"));
    Restart();
    Register();
    RunFrames(4);
    EXPECT_EQ(std::tuple(onBackend(), VexmoorPlayerPrefs::PlayerName()), std::tuple(before, before)) << "so does the next start";
    EXPECT_FALSE(NameToPutBack().has_value());

    Http::Route(BuiltInBackend::kAddress, network);
    // The third loss is met by the call for "Rook", which first tries again to put the old name
    // back and fails there. The call after it meets no loss, so the old name gets through and then
    // "Rook" does.
    network->losses = {{path, Loss::Answer}, {path, Loss::Request}, {path, Loss::Request}};
    EXPECT_FALSE(rename("Quill"));
    EXPECT_FALSE(rename("Rook")) << "the old name has not got through, so no other goes";
    EXPECT_TRUE(rename("Rook"));
    EXPECT_EQ(std::tuple(onBackend(), VexmoorPlayerPrefs::PlayerName()), std::tuple("Rook", "Rook"));
    EXPECT_FALSE(NameToPutBack().has_value());
}

// The backend spends a code as it answers. When that answer is lost, the code is sent again at the next start
// and at the next redeem, until an answer settles it: its gifts come once, and a repeat of a code that was
// not kept is turned away as used.
TEST_F(BuiltInBackendTest, AGiftCodeWhoseAnswerIsLostGivesItsGiftsOnce) {
    using Loss = LossyBackend::Loss;
    const auto network = std::make_shared<LossyBackend>();
    Http::Route(BuiltInBackend::kAddress, network);
    const std::string path = RestAPIConstant::API_REDEEM_GIFTCODE;
    // Whether each answer that the caller heard granted; a redeem that settles a kept code first hears two.
    std::vector<bool> heard;
    const auto redeem = [&](const std::string& code, std::size_t answers = 1) {
        heard.clear();
        const auto credit = [&](const Json& gifts) {
            // An answer counts as a grant only if its gifts could be credited, so a repeat that is
            // turned away is heard as false.
            heard.push_back(
                GiftCodeRewards::Redeem(gifts, *Resources::Require<GiftCodeData>("GiftCodeData")).has_value());
        };
        GameServicesI::Instance()->RedeemGiftcode(code, {WholeRun(), credit},
                                                  {WholeRun(), [&] { heard.push_back(false); }});
        EXPECT_TRUE(RunUntil([&] { return heard.size() == answers; }, 30));
        // The extra frames and the second look at the count catch an answer too many, such as
        // gifts paid twice.
        RunFrames(2);
        EXPECT_EQ(heard.size(), answers);
        return std::ranges::count(heard, true) == static_cast<std::ptrdiff_t>(answers);
    };
    // The lossy network is in place before the game registers, so the kept code that is sent next
    // can be lost as well.
    const auto nextStart = [&] {
        Restart();
        Http::Route(BuiltInBackend::kAddress, network);
        Register();
        GiftCodeRewards::SettleOpenCode();
        RunFrames(4);
    };

    // The backend has spent the code, but the player has nothing yet. The first resend does not
    // reach the backend and the code stays kept; the second is answered as a repeat and pays 2000
    // gold and 20 diamonds.
    network->losses = {{path, Loss::Answer}};
    EXPECT_FALSE(redeem("welcome"));
    EXPECT_EQ(gold(), 0);
    EXPECT_TRUE(GiftCodeToSettle().has_value());
    network->losses = {{path, Loss::Request}};
    nextStart();
    EXPECT_EQ(gold(), 0) << "not reached: still kept";
    EXPECT_TRUE(GiftCodeToSettle().has_value());
    nextStart();
    EXPECT_EQ(std::tuple(gold(), diamond()), std::tuple(2000, 20));
    EXPECT_FALSE(GiftCodeToSettle().has_value());
    // Nothing is kept any more, so neither this start nor entering the code again may add to the
    // gold.
    nextStart();
    EXPECT_FALSE(redeem("WELCOME")) << "used";
    EXPECT_EQ(gold(), 2000);

    // The code is matched with the kept one regardless of spaces and case, and that repeat pays.
    // Entered a third time it is refused, so the tickets stay at 2.
    network->losses = {{path, Loss::Answer}};
    EXPECT_FALSE(redeem("tailwind"));
    EXPECT_TRUE(redeem(" TailWind ")) << "the same code again settles the kept one";
    EXPECT_FALSE(redeem("TAILWIND"));
    EXPECT_EQ(ticket(), 2);

    network->losses = {{path, Loss::Answer}};
    EXPECT_FALSE(redeem("QUILLMERE"));
    // Two answers are expected, one for the kept code and one for the new, and both must grant.
    // The 50 diamonds include the 20 from before.
    EXPECT_TRUE(redeem("GIANTSLAYER", 2)) << "the kept code is settled first, then the new one goes";
    EXPECT_EQ(std::tuple(diamond(), stoneWorldBoss()), std::tuple(50, 20));
    nextStart();
    EXPECT_EQ(std::tuple(diamond(), stoneWorldBoss()), std::tuple(50, 20));
    EXPECT_FALSE(GiftCodeToSettle().has_value());
}

// The backend counts a referral as it answers. When that answer is lost, the report is kept and sent again at
// the next start, and the backend's repeat pays it then; a repeat of a report that was not kept pays nothing.
TEST_F(BuiltInBackendTest, AReferralWhoseAnswerIsLostIsPaidOnce) {
    using Loss = LossyBackend::Loss;
    const int referrer = PlayerId();
    Reinstall();
    auto network = std::make_shared<LossyBackend>();
    const std::string path = RestAPIConstant::API_REFERRAL;
    // The network is taken by reference, so the new one that is put in its place further down is
    // the one that gets routed.
    const auto nextStart = [&] {
        Restart();
        Http::Route(BuiltInBackend::kAddress, network);
        Register();
        RunFrames(4);
    };
    // Read from the backend's file for the referrer, who is not the player now in the game.
    const auto counted = [&] { return BackendState::Load().players.at(referrer).unclaimedReferrals; };

    Http::Route(BuiltInBackend::kAddress, network);
    network->losses = {{path, Loss::Answer}};
    GameServices::Instance()->dynamicLinkInfo = {referrer, 1};
    GameServices::Instance()->ReportReferral();
    RunFrames(4);
    // The backend has counted the referral although the game heard nothing, so the game keeps the
    // report.
    EXPECT_EQ(counted(), 1);
    EXPECT_TRUE(ReferralToSettle().has_value());

    network->losses = {{path, Loss::Request}};
    nextStart();
    EXPECT_FALSE(GameServices::Instance()->PendingDynamicLinkReward()) << "not reached: still kept";
    EXPECT_TRUE(ReferralToSettle().has_value());
    nextStart();
    EXPECT_TRUE(GameServices::Instance()->PendingDynamicLinkReward()) << "the repeat settles the kept report";
    EXPECT_TRUE(ReferralReported());
    EXPECT_FALSE(ReferralToSettle().has_value());

    nextStart();
    // With the mark cleared and no report kept, the game reports anew. The backend knows the
    // referral already, so the report is settled without a reward and the count stays at 1.
    ReferralReported.Set(false);
    GameServices::Instance()->dynamicLinkInfo = {referrer, 1};
    GameServices::Instance()->ReportReferral();
    RunFrames(4);
    EXPECT_FALSE(GameServices::Instance()->PendingDynamicLinkReward()) << "a repeat that was not kept is paid";
    EXPECT_TRUE(ReferralReported());
    EXPECT_EQ(counted(), 1);

    // A backend that refuses the repeat, as one that does not know it would, settles the kept report unpaid.
    BackendState state = BackendState::Load();
    state.players.at(PlayerId()).referredBy = 0;
    ASSERT_TRUE(state.Save());
    network = std::make_shared<LossyBackend>();
    ReferralReported.Set(false);
    // A kept report is put in by hand, with the mark cleared, to stand for one whose answer was
    // lost. The refusal must drop it, or it would be sent again at each start, and must neither
    // pay it nor set the mark.
    ReferralToSettle.Set(
        Json({{"targetPlayerId", PlayerId()}, {"referralPlayerId", referrer}, {"referralEventId", 1}}).dump());
    nextStart();
    EXPECT_FALSE(GameServices::Instance()->PendingDynamicLinkReward());
    EXPECT_FALSE(ReferralToSettle().has_value());
    EXPECT_FALSE(ReferralReported());
}

// The backend lowers the unclaimed count as it answers a claim. When that answer is lost, the claim is kept
// and sent again, as it was, at the next chance: the backend answers it with what it gave, and it is paid once.
TEST_F(BuiltInBackendTest, AReferralClaimWhoseAnswerIsLostIsPaidOnce) {
    using Loss = LossyBackend::Loss;
    // Two referrals are written straight into the backend's file, which spares the test the
    // installations that would earn them.
    BackendState state = BackendState::Load();
    state.players.at(PlayerId()).unclaimedReferrals = 2;
    ASSERT_TRUE(state.Save());
    const auto network = std::make_shared<LossyBackend>();
    const std::string path = RestAPIConstant::API_REFERRAL_REWARD;
    const auto claim = [&](int count) {
        std::optional<std::pair<bool, int>> heard;
        GameServices::Instance()->ClaimReferralReward(
            count, {WholeRun(), [&](bool ok, int claimed) { heard.emplace(ok, claimed); }});
        EXPECT_TRUE(RunUntil([&] { return heard.has_value(); }, 30));
        // The fallback of true and -1 equals none of the expected results, so a claim that is
        // never answered cannot pass.
        return heard.value_or(std::pair(true, -1));
    };
    const auto nextStart = [&] {
        Restart();
        Http::Route(BuiltInBackend::kAddress, network);
        Register();
    };
    const auto unclaimed = [] { return BackendState::Load().players.at(PlayerId()).unclaimedReferrals; };

    Http::Route(BuiltInBackend::kAddress, network);
    network->losses = {{path, Loss::Answer}};
    // The backend has lowered its count from 2 to 0, but the caller hears a failure and no reward.
    // The game therefore keeps the claim with its count of 2.
    EXPECT_EQ(claim(2), std::pair(false, 0));
    EXPECT_EQ(unclaimed(), 0);
    EXPECT_EQ(GameServices::Instance()->OpenReferralClaim(), 2);

    nextStart();
    network->losses = {{path, Loss::Request}};
    // The 5 asked for here is not what goes out: the kept claim for 2 does, and its request is
    // lost. When it gets through after the next start, the caller is told 2.
    EXPECT_EQ(claim(5), std::pair(false, 0));
    EXPECT_EQ(GameServices::Instance()->OpenReferralClaim(), 2) << "not reached: still kept";
    nextStart();
    EXPECT_EQ(claim(5), std::pair(true, 2)) << "the kept claim goes in place of a new one";
    EXPECT_FALSE(GameServices::Instance()->OpenReferralClaim().has_value());
    nextStart();
    EXPECT_EQ(claim(5), std::pair(true, 0)) << "paid once";

    // The claimId is what lets the backend know a repeat. The second request gets the same count
    // of 1 again, marked as a repeat, and the unclaimed count is not lowered twice.
    const Json again = {{"playerId", PlayerId()}, {"claimCount", 5}, {"claimId", "x"}};
    state = BackendState::Load();
    state.players.at(PlayerId()).unclaimedReferrals = 1;
    ASSERT_TRUE(state.Save());
    Restart();
    EXPECT_EQ(Send(path, again).data, R"({"claimedCount":1})");
    EXPECT_EQ(Send(path, again).data, R"({"claimedCount":1,"repeat":true})");
    EXPECT_EQ(unclaimed(), 0);
}

}  // namespace
}  // namespace qm
