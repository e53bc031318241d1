// The services against a real HTTP server on this machine.

#include <httplib.h>

#include <mutex>
#include <nlohmann/json.hpp>
#include <regex>
#include <thread>

#include "data/player_prefs_manager.h"
#include "engine/base/strings.h"
#include "platform/http_client.h"
#include "platform/settings.h"
#include "platform/sha256.h"
#include "services/backend/account_binding.h"
#include "services/backend/game_profile_manager.h"
#include "services/backend/game_services.h"
#include "services/backend/remote_config_manager.h"
#include "services/backend/rest_client.h"
#include "services/backend/vexmoor_player_prefs.h"
#include "support/platform_test.h"

namespace qm {
namespace {

using namespace PlayerPrefsManager;
using namespace VexmoorPlayerPrefs;
using testing::ElementsAre;

// Gives every request the same answer, and remembers the latest.
class LoopbackServer {
public:
    // The port is bound before the thread starts, so the address is known at once.
    // listen_after_bind blocks until stop, which is why it has a thread, and the constructor
    // returns only when the server is running, so the first request finds it ready.
    LoopbackServer() {
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            // Handlers run on the server's threads while the test changes the answer or reads the
            // latest request, so both sides take the mutex.
            const std::lock_guard lock(mutex);
            latest = request;
            response.status = status;
            response.body = body;
        };
        server.Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1);
        address = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() {
        server.stop();
        thread.join();
    }

    void Answer(int newStatus, std::string newBody) {
        const std::lock_guard lock(mutex);
        status = newStatus;
        body = std::move(newBody);
    }
    httplib::Request Latest() {
        const std::lock_guard lock(mutex);
        return latest;
    }

    std::string address;

private:
    httplib::Server server;
    std::thread thread;
    std::mutex mutex;
    httplib::Request latest;
    int status = 200;
    std::string body = "{}";
};

// Takes connections, and never says a word.
class SilentServer {
public:
    // Binding already leaves the socket listening, so the system completes connections, but
    // without listen_after_bind nothing reads or answers them. A request here ends only when the
    // client gives up.
    SilentServer() { address = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1")); }

    std::string address;

private:
    httplib::Server server;
};

constexpr char kNobodyListens[] = "http://127.0.0.1:1";

// Signs in a player against the loopback server and collects what the services report: outcomes
// gets one entry for each callback heard, failures the reasons of refused loads. Counting entries
// shows a callback that comes twice or not at all.
class BackendProtocolTest : public PlatformTest {
protected:
    BackendProtocolTest() {
        SignIn();
        GameProfileManagerSO::LoadFailed().Connect(WholeRun(),
                                                   [this](CloudLoadFailure why) { failures.push_back(why); });
    }

    void UseBackend(const std::string& address) {
        // The salt goes into the digests that Sealed and the expected bodies work out by hand, so
        // they must change together.
        Settings::Override(Json{{"backendUrl", address}, {"integritySalt", "pepper"}}.dump());
    }
    void SignIn() {
        UseBackend(server.address);
        PlayerId.Set(7);
        DeviceId.Set("dev");
        PlayerName.Set("Ada");
        // The space, ampersand and equals sign need escaping in a query: the load request must
        // carry a+b%26c%3Dd, while JSON bodies keep the text as it is.
        LoginToken.Set("a b&c=d");
    }
    void Settle() {
        // The first frames let queued work start its request before the network is asked. After
        // each wait two more frames deliver answers, whose callbacks may send again, so the loop
        // ends only when those frames leave nothing under way.
        for (RunFrames(4); Http::IsNetworkBusy(); RunFrames(2)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Fetches the remote values and runs frames until they are taken in, which waits on workers beside the
    // network: the times that it ends.
    int FetchRemoteConfig() {
        int ends = 0;
        RemoteConfigManager::InitializeRemoteConfig();
        RemoteConfigManager::OnRemoteConfigDone().Connect(WholeRun(), [&] { ++ends; });
        // The bound makes a fetch that never ends return 0 instead of hanging the test.
        for (int frames = 0; ends == 0 && frames < 5000; ++frames) {
            Settle();
            if (ends == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A second ending can still arrive in these frames, so a result of 1 means once and not at
        // least once.
        RunFrames(4);
        return ends;
    }
    void Load() {
        GameProfileManagerSO::Instance().LoadAndApplyData({WholeRun(), [this] { Hear(ProfileConnected()); }});
    }
    void Hear(bool ok) { outcomes.push_back(ok); }
    void ExpectFailureAndNoChange(bool alsoWithoutBody, bool isAnswered = true);
    // Loads the account's copy in answer to `body`, and then tries to save.
    void LoadAndSave(const std::string& body) {
        // Disconnected first, so that this load alone decides whether the save may go out. The
        // server's answer turns to `{}` before saving, and Latest then tells the result: POST if a
        // save was sent, GET if the load is still the latest request.
        ProfileConnected.Set(false);
        failures.clear();
        server.Answer(200, body);
        Load();
        Settle();
        server.Answer(200, "{}");
        GameProfileManagerSO::Instance().SaveDataIfNeed();
        Settle();
    }

    LoopbackServer server;
    std::vector<bool> outcomes;
    std::vector<CloudLoadFailure> failures;
};

// The answer that carries `data` as the account's copy, sealed with its digest.
std::string Sealed(const std::string& data) {
    // The digest covers the bare text of `data`, before it is escaped as a JSON string. For `{}`
    // it hashes pepper7{}game.quillmere1pepper, with the 7 from SignIn, so a copy sealed for
    // another player ID would not match.
    return Json{{"hash", Sha256Hex("pepper7" + data + "game.quillmere1pepper")}, {"data", data}}.dump();
}

GameServices& Services() {
    return *GameServices::Instance();
}

TEST_F(BackendProtocolTest, RequestsHaveTheirPathsHeadersAndMemberOrder) {
    // One score feeds two requests that must order their members differently. leaderboardId goes
    // into the path, and the metadata text must arrive as a nested object, not as a quoted string.
    const LeaderboardScore score{
        .leaderboardId = 5, .score = 90, .clazz = 2, .metadata = R"({"winCount":3})"};
    const struct {
        std::function<void()> send;
        std::string target;
        // Left empty, it marks a GET: the loop then expects no body and no Content-Type.
        std::string body = {};
    } cases[] = {
        {[] { Services().RenamePlayer("Zoë \"Z\"", {}); }, "/v3/games/players/name",
         R"({"playerId":7,"name":"Zoë \"Z\""})"},
        {[] { FcmToken.Set("push"), Services().ReportFCMToken(); }, "/v3/games/players/fcm",
         R"({"playerId":7,"fcmToken":"push","deviceId":"dev"})"},
        {[&] { Services().UpdateScore(score, {}); }, "/v3/games/leaderboards/5/update",
         R"({"playerId":7,"score":90,"metadata":{"winCount":3},"class":2})"},
        {[&] { Services().AddScore(score, {}); }, "/v3/games/leaderboards/5/add",
         R"({"class":2,"metadata":{"winCount":3},"score":90,"playerId":7})"},
        {[] {
             // The friend view becomes the path's last part and the rest the query. The next case
             // sets neither clazz nor country, and its query must leave both out, while the zero
             // limits stay.
             Services().FetchLeaderboard({5, "lifetime", 2, LeaderboardView::Friend, "NZ", 21, 1}, {});
         },
         "/v3/games/leaderboards/5/scopes/lifetime/"
         "friends?country=NZ&limit=21&aboveCount=1&playerId=7&class=2"},
        {[] { Services().FetchLeaderboard({.leaderboardId = 5, .view = LeaderboardView::Country}, {}); },
         "/v3/games/leaderboards/5/scopes/lifetime/country?limit=0&aboveCount=0&playerId=7"},
        {[] { Services().GetPeriodicallyLeaderboadInfo(5, {}); },
         "/v3/games/leaderboards/5/scopes/periodically/info"},
        {[] {
             Services().dynamicLinkInfo = {3, 40}, Services().ReportReferral();
         },
         "/v3/games/referral",
         R"({"referralEventId":40,"targetPlayerId":7,"referralPlayerId":3,"advertisingId":null,)"
         R"("deviceId":"dev","isFirstTime":false,"hash":")" +
             Sha256Hex("pepper40pepper3dev") + "\"}"},
        {[] { Services().SetReferralSetupInfo({40}), Services().SendDynamicLinkToServer(); },
         "/v3/games/referral/setup", R"({"dynamicLink":"","playerId":7,"referralEventId":40})"},
        {[] { Services().ClaimReferralReward(2, {}); }, "/v3/games/referral/reward",
         R"({"playerId":7,"referralEventId":40,"claimCount":2,"claimId":"ID"})"},
        {[] { GameServicesI::Instance()->RedeemGiftcode("HI", {}, {}); }, "/v3/games/giftcodes/redeem",
         R"({"playerId":7,"code":"HI","deviceId":"dev"})"},
        {[] { Services().SaveGameData(99, "text", {}); }, "/v4/games/players/data",
         R"({"playerId":7,"deviceId":"dev","loginToken":"a b&c=d","hash":")" +
             Sha256Hex("pepper7textgame.quillmere1pepper") + R"(","clientTimestamp":99,"data":"text"})"},
        {[] { Services().LoadGameData({}, {}); }, "/v4/games/players/data?playerId=7&loginToken=a+b%26c%3Dd"},
        {[] { BindAccountHelper::Instance().RequestBindAccount({.authId = "u", .authToken = "t"}, {}, {}); },
         "/v4/games/services/login",
         R"({"authSource":"","authId":"u","authToken":"t","name":"","playerId":0,"deviceId":"","advertisingId":""})"},
        {[] { BindAccountHelper::Instance().Logout(); }, "/v4/games/services/logout",
         R"({"playerId":7,"deviceId":"dev","loginToken":"a b&c=d"})"},
        {[] { FacebookHelper::Instance().Logout(); }, "/v3/games/facebook/logout",
         R"({"playerId":7,"deviceId":"dev"})"},
    };
    // The cases run in order on one set of services and preferences, so some state carries over:
    // the reward claim names event 40, which earlier cases set.
    for (const auto& [send, target, body] : cases) {
        send();
        Settle();
        const httplib::Request request = server.Latest();
        EXPECT_EQ(request.target, target);
        EXPECT_EQ(request.method, body.empty() ? "GET" : "POST") << target;
        // A claim names itself afresh each time.
        static const std::regex claimId(R"("claimId":"[0-9a-f-]{36}")");
        EXPECT_EQ(std::regex_replace(request.body, claimId, R"("claimId":"ID")"), body);
        EXPECT_EQ(request.get_header_value("Content-Type"), body.empty() ? "" : "application/json") << target;
        EXPECT_EQ(request.get_header_value("pn"), "game.quillmere");
        EXPECT_EQ(request.get_header_value("p"), "1");
    }
}

TEST_F(BackendProtocolTest, AFailedRegistrationGetsOneLocalIdAndIsRepeatedNextRun) {
    UseDataFolder();
    // Each call is one run of the game on the same data folder. Initialization must finish
    // whatever the answer; a registration that failed leaves the game with a local ID.
    const auto start = [&](std::string answer) {
        Restart();
        UseBackend(server.address);
        server.Answer(200, std::move(answer));
        Services().Initialize();
        Settle();
        EXPECT_TRUE(Services().IsInitialized());
    };
    // Without a device ID and a name, this answer does not register the player.
    start(R"({"playerId": 12})");
    const std::string guid = PlayerIDLocal().value();
    EXPECT_THAT(guid, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    start("<html>");
    EXPECT_EQ(PlayerIDLocal(), guid);
    EXPECT_EQ(PlayerId(), kNoPlayer);

    start(R"({"playerId": 12, "deviceId": "d12", "name": "Bo"})");
    EXPECT_EQ(server.Latest().target, "/v3/games/players");
    EXPECT_THAT(server.Latest().body, testing::StartsWith(R"({"advertisingId":null,"name":null,"dModel":)"));
    // Already registered, so the offered identity 13 must not replace 12.
    start(R"({"playerId": 13, "deviceId": "d13", "name": "Cy"})");
    EXPECT_EQ(std::tuple(PlayerId(), DeviceId(), PlayerName()), std::tuple(12, "d12", "Bo"));
}

void BackendProtocolTest::ExpectFailureAndNoChange(bool alsoWithoutBody, bool isAnswered) {
    gold.Set(500);
    // Created before the keys are listed, so that what its creation may store does not count as a
    // change.
    GameProfileManagerSO::Instance();
    const std::vector<std::string> keys = Prefs::Keys();
    outcomes.clear();

    Load();
    Services().FetchLeaderboard({}, {WholeRun(), [this](const auto& board) { Hear(board.has_value()); }});
    BindAccountHelper::Instance().RequestBindAccount({}, {WholeRun(), [this] { Hear(false); }},
                                                     {WholeRun(), [this] { Hear(true); }});
    // A rename reads no body, so an answer with status 200 counts as success, garbage included. It
    // joins in only where the status or the connection fails.
    if (alsoWithoutBody) Services().RenamePlayer("Eve", {WholeRun(), [this](bool ok) { Hear(ok); }});
    Settle();

    EXPECT_EQ(outcomes, std::vector<bool>(alsoWithoutBody ? 4 : 3, false));
    std::vector<std::string> kept = Prefs::Keys();
    // A rename without an answer may have been made, so the name to give back is kept until it gets through.
    EXPECT_EQ(std::erase(kept, NameToPutBack.name()), isAnswered ? 0 : 1);
    if (!isAnswered) {
        EXPECT_EQ(NameToPutBack(), R"({"playerId":7,"name":"Ada"})");
    }
    EXPECT_EQ(kept, keys);
    EXPECT_EQ(std::tuple(PlayerId(), PlayerName(), LoginToken(), gold()),
              std::tuple(7, "Ada", "a b&c=d", 500));
}

TEST_F(BackendProtocolTest, ErrorsGarbageAndRefusalFailOnceAndLoseNothing) {
    // The answers fail at different stages: a status other than 200 fails even with a good body,
    // and the digest must include the salt. The last two are sealed correctly but hold a list, or
    // text where a number belongs, so the digest alone does not let a copy in.
    const std::pair<int, std::string> answers[] = {
        {500, Sealed("{}")},
        {201, Sealed("{}")},
        {200, "<html>"},
        {200, "[]"},
        {200, R"({"playerId": 8, "deviceId": "other", "items": [{}], "hash": "forged", "data": "{}"})"},
        {200, Json{{"hash", Sha256Hex("7{}game.quillmere1")}, {"data", "{}"}}.dump()},
        {200, Sealed("[1]")},
        {200, Sealed(R"({"stringFields": {"a": "b"}, "intFields": {"player_gold": "plenty"}})")},
    };
    for (const auto& [status, body] : answers) {
        SCOPED_TRACE(body);
        server.Answer(status, body);
        ExpectFailureAndNoChange(status != 200);
    }
    UseBackend(kNobodyListens);
    ExpectFailureAndNoChange(true, false);
}

TEST_F(BackendProtocolTest, SlowSilenceFailsOnceAndLosesNothing) {
    const SilentServer silent;
    UseBackend(silent.address);
    ExpectFailureAndNoChange(true, false);
}

// Only `{}` says that the account has no copy yet. Any other answer that lacks what is read from it fails the
// load, and a device that has not loaded the account's copy never saves over it.
TEST_F(BackendProtocolTest, OnlyAnEmptyAnswerMeansNoCopyAndNothingElseLetsTheDeviceSaveOverIt) {
    const std::string data = R"({"intFields": {"player_gold": 123456, "plane_state_0": 1}})";
    const std::string hash = Json::parse(Sealed(data)).at("hash");
    // The flag says whether the answer means no copy. The near misses have a missing, null or
    // mistyped member, a digest in capitals, or one space added after the hash was taken.
    const std::pair<std::string, bool> answers[] = {
        {"{}", true},
        {" { }\n", true},
        {Json{{"hash", hash}}.dump(), false},
        {Json{{"hash", hash}, {"data", nullptr}}.dump(), false},
        {Json{{"hash", nullptr}, {"data", nullptr}}.dump(), false},
        {Json{{"data", data}}.dump(), false},
        {R"({"Hash": "x", "Data": "y"})", false},
        {R"({"status": "ok"})", false},
        {Json{{"hash", hash}, {"data", Json::parse(data)}}.dump(), false},
        {Json{{"hash", 7}, {"data", data}}.dump(), false},
        {Json{{"hash", ToUpper(hash)}, {"data", data}}.dump(), false},
        {Json{{"hash", hash}, {"data", data + " "}}.dump(), false},
    };
    for (const auto& [body, meansNoCopy] : answers) {
        SCOPED_TRACE(body);
        gold.Set(827);
        LoadAndSave(body);
        EXPECT_EQ(ProfileConnected(), meansNoCopy);
        EXPECT_EQ(gold(), 827);
        EXPECT_EQ(failures,
                  meansNoCopy ? std::vector<CloudLoadFailure>{} : std::vector{CloudLoadFailure::NotLoaded});
        EXPECT_EQ(server.Latest().method, meansNoCopy ? "POST" : "GET") << "saved over the account's copy";
    }
    // The same text with its true digest loads, which shows that the refusals above came from the
    // answers' form and not from the data.
    LoadAndSave(Sealed(data));
    EXPECT_EQ(gold(), 123456);
}

// A copy that its digest vouches for but that holds no save would make the player new: it is refused, and the
// device keeps its progress without saving it over the account's copy.
TEST_F(BackendProtocolTest, ASealedCopyWithoutASaveIsRefusedAndTheDeviceKeepsItsProgress) {
    UpdatePlayerPlane(0, 4, PlayerPlaneState::Available, false);
    // A save needs both player_gold and plane_state_0, as whole numbers in intFields. The copies
    // lack one or both, hold them as text, or wrap the document in a list.
    const std::string copies[] = {
        "{}",
        R"({"stringFields": {}, "intFields": {}, "floatFields": {}})",
        R"({"intFields": {"player_gold": 2500}})",
        R"({"intFields": {"plane_state_0": 1, "player_diamond": 9}, "stringFields": {"first_run": "1"}})",
        R"({"stringFields": {"player_gold": "2500", "plane_state_0": "1"}})",
        R"([{"intFields": {"player_gold": 2500, "plane_state_0": 1}}])",
    };
    for (const std::string& copy : copies) {
        SCOPED_TRACE(copy);
        gold.Set(123456);
        LoadAndSave(Sealed(copy));
        EXPECT_FALSE(ProfileConnected());
        EXPECT_EQ(std::tuple(gold(), planeLevel(0), PlayerName()), std::tuple(123456, 4, "Ada"));
        EXPECT_EQ(failures, std::vector{CloudLoadFailure::Damaged});
        EXPECT_EQ(server.Latest().method, "GET") << "saved over the account's copy";
    }
}

TEST_F(BackendProtocolTest, APlayedProfileIsRestoredInAFreshDataFolder) {
    UseDataFolder();
    SignIn();
    gold.Set(640);
    UpdatePlayerPlane(0, 0, PlayerPlaneState::Available, false);
    // The two levels give 3 + 1 stars and 900 + 400 points, the 4 and 1300 expected after the
    // restore.
    UpdatePlayerLevelData(900, 3, 0, {true, true, true});
    UpdatePlayerLevelData(400, 1, 1, {true});
    playerMaxLevel.Set(2);
    SetplayerMaxLevelWithDifficult(1, 4);
    UpdatePlayerPlane(1, 9, PlayerPlaneState::Available, true);
    UpdatePet(2, 3, PlayerPlaneState::Available);
    AddEquipment({PlaneDeviceSpec::Make(1, 2, DeviceGrade::Rare)});
    AddSubWeapon({PlaneDeviceSpec::Make(0, 1, DeviceGrade::Epic)});
    UseEquipment(1, {0});
    UseSubWeapon(1, {0});
    mapSpeed.Set(1.3f);
    Load();  // The account has no copy yet.
    Settle();
    GameProfileManagerSO::Instance().SaveDataIfNeed();
    Settle();
    // The uploaded body serves as the account's copy below: it has the same hash and data members
    // as a download, and its other members do not disturb the load.
    const std::string upload = server.Latest().body;

    UseDataFolder();
    SignIn();
    // Set in the fresh folder but not in the saved one, so it must be false afterwards: a restore
    // replaces the local progress instead of merging into it.
    noAd.Set(true);
    EXPECT_EQ(PlayerTotalStar(), 0);  // Fills the caches that the restore must drop.
    EXPECT_TRUE(playerEquipmentDict().empty());
    server.Answer(200, upload);
    Load();
    Settle();

    EXPECT_THAT(outcomes, ElementsAre(true, true));
    EXPECT_EQ(gold(), 640);
    EXPECT_EQ(PlayerTotalStar(), 4);
    EXPECT_EQ(PlayerTotalScore(), 1300);
    EXPECT_TRUE(playerLevelDataList().at(0).missionPassed.at(2));
    EXPECT_EQ(GetplayerMaxLevelWithDifficult(1), 4);
    EXPECT_EQ(planeLevel(1), 9);
    EXPECT_EQ(petLevel(2), 3);
    EXPECT_EQ(playerEquipmentDict().at(GetPlaneEquipment(1).at(0))->grade, DeviceGrade::Rare);
    EXPECT_EQ(playerSubWeaponDict().at(GetPlaneSubWeapon(1).at(0))->grade, DeviceGrade::Epic);
    EXPECT_EQ(mapSpeed(), 1.3f);
    EXPECT_FALSE(noAd());
    EXPECT_EQ(LoginToken(), "a b&c=d");
}

TEST_F(BackendProtocolTest, ADocumentCannotReplaceTheIdentity) {
    CloudDocument document;
    document.stringFields = {{"vexmoor_device_id", "theirs"}, {"player_name", "Mallory"}};
    document.intFields = {{"vexmoor_player_id", 666}, {"clear map boss 10", 1}, {"profile_connected", 0}};
    // The identity and profile_connected keys are skipped, while the boss key beside them is
    // stored. Applying a document marks the profile connected by itself, even though the document
    // says 0.
    GameProfileManagerSO::ApplyProfile(document);
    EXPECT_EQ(std::tuple(PlayerId(), DeviceId(), PlayerName()), std::tuple(7, "dev", "Ada"));
    EXPECT_EQ(mapBossCleared(10), 1);
    EXPECT_TRUE(ProfileConnected());
}

TEST_F(BackendProtocolTest, ASaveThatFailedIsRepeatedAtTheNextStart) {
    UseDataFolder();
    SignIn();
    ProfileConnected.Set(true);
    server.Answer(503, "");
    GameProfileManagerSO::Instance().SaveDataIfNeed();
    Settle();
    // Two differing marks stand for a save not yet confirmed, and they outlast the restart in the
    // data folder.
    EXPECT_NE(ProfileLastSaved(), ProfileLastSavedSuccess());

    Restart();
    SignIn();
    server.Answer(200, "");
    // Creating the manager is enough to repeat the save. An empty body with status 200 confirms
    // it.
    GameProfileManagerSO::Instance();
    Settle();
    EXPECT_EQ(ProfileLastSaved(), ProfileLastSavedSuccess());
}

TEST_F(BackendProtocolTest, ASaveGetsOutWhileNoFramesRun) {
    ProfileConnected.Set(true);
    GameProfileManagerSO::Instance().SaveDataIfNeed();
    while (Http::IsNetworkBusy()) platform->http->KeepTransferring();
    EXPECT_EQ(server.Latest().path, "/v4/games/players/data");
    // The upload needed no frames; these deliver its answer, which records the success.
    RunFrames();
    EXPECT_EQ(ProfileLastSaved(), ProfileLastSavedSuccess());
}

TEST_F(BackendProtocolTest, RemoteValuesOutliveAFailedFetch) {
    UseDataFolder();
    // The first run fetches values that the next two, whose fetches fail, must read back from the
    // data folder.
    const std::pair<int, std::string> answers[] = {
        {200,
         R"({"ad_play_count": 9, "navi": "many", "enable_login": "true", "suggestion_events": {"a": 1}})"},
        {500, "{}"},
        {200, "garbage"},
    };
    for (const auto& [status, body] : answers) {
        Restart();
        server.Answer(status, body);
        Settings::Override(Json{{"remoteConfigUrl", server.address}}.dump());
        // Until the fetch ends the built-in values hold, in the later runs too, although a
        // document was kept by then. Afterwards adStageIndex turns from 4 to 3, though the
        // document does not name it.
        EXPECT_EQ(RemoteConfigManagerI::adStageIndex(), 4);
        EXPECT_EQ(RemoteConfigManagerI::GameData(), "{}");

        EXPECT_EQ(FetchRemoteConfig(), 1);
        EXPECT_EQ(RemoteConfigManagerI::adPlayCount(), 9);
        EXPECT_EQ(RemoteConfigManagerI::adStageIndex(), 3);
        // Text where a number belongs gives 0, the text true counts as a boolean, and an object
        // comes back as compact JSON text.
        EXPECT_EQ(RemoteConfigManagerI::navi(), 0);
        EXPECT_TRUE(RemoteConfigManagerI::LoginEnable());
        EXPECT_EQ(RemoteConfigManagerI::SuggestionPackage(), R"({"a":1})");
        EXPECT_EQ(RemoteConfigManagerI::GameData(), "");
    }
    // A document that differs from the kept one replaces it for the next run.
    for (const auto& [status, body] :
         {answers[0], std::pair<int, std::string>{200, R"({"ad_play_count": 5})"}, answers[1]}) {
        Restart();
        server.Answer(status, body);
        Settings::Override(Json{{"remoteConfigUrl", server.address}}.dump());
        EXPECT_EQ(FetchRemoteConfig(), 1);
    }
    // The runs fetch 9, then 5, then fail, so 5 can only come from the kept document, which the
    // second run replaced.
    EXPECT_EQ(RemoteConfigManagerI::adPlayCount(), 5);
}

}  // namespace
}  // namespace qm
