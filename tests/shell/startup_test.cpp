/*
 * Runs the start-up from the splash screen to the first real scene against a file server kept in
 * memory, and checks what is saved, downloaded and drawn. Start restarts the platform, publishes a
 * remote configuration and loads the splash screen; a Play script then waits for the scene that
 * follows. Saved data and the server's request counts carry over from one Start to the next within
 * a test, which is how the tests tell a first run from a later one and a fresh download from a
 * kept copy. The bundle parser is also tested directly, without a start.
 */
#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "data/offers/condition_data.h"
#include "data/player_prefs_manager.h"
#include "data/stage/stage_data.h"
#include "engine/base/json.h"
#include "engine/render/atlas.h"
#include "engine/render/first_pictures.h"
#include "engine/render/screenshot.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "platform/social.h"
#include "services/backend/vexmoor_player_prefs.h"
#include "shell/startup/gameplay_bundle.h"
#include "support/game_test.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

// An array and not a pointer, so std::size can measure it; that size includes the closing null,
// hence the - 1 where the host is cut off.
constexpr char kHost[] = "https://files.test/";

// Answers for the pages it has, and keeps every other request waiting for ever.
struct FileServer : HttpTransport {
    void Start(const HttpRequest& request, Completion complete) override {
        const std::string page = request.url.substr(std::size(kHost) - 1);
        // Counted before the lookup, so requests that are never answered count too.
        ++requests[page];
        if (pages.contains(page)) complete(pages[page]);
    }

    std::map<std::string, HttpResponse> pages;
    std::map<std::string, int> requests;
};

// Builds on the stage's existing data and changes only the stars it requires, which makes the
// bundle in force easy to recognise through StarsForLevel2.
std::string Level2(int starRequired) {
    return fmt::format(R"({{"name": "Campaign2", "content": {{"base": "LevelData/Campaign/Campaign2",
                           "starRequired": {}}}}})",
                       starRequired);
}

std::string BundleOf(const std::string& assets) {
    return R"({"assets": [)" + assets + "]}";
}

// The sheets of what a scene names as shown first, labelled as the textures that drawing holds.
std::multiset<std::string> NamedFirst(std::string_view scene) {
    std::multiset<std::string> sheets;
    for (const Picture& picture : FirstPictures::Of(scene)) {
        for (const auto& texture : picture.region().atlas->TexturesAtOwnSize()) sheets.insert(texture->Label());
    }
    return sheets;
}

std::multiset<std::string> SheetsHeld() {
    std::multiset<std::string> sheets;
    for (const RenderDevice::Held& held : OffscreenTextures()) {
        // Textures labelled text are left out, as they come from no picture's sheet.
        if (held.label != "text") sheets.insert(held.label);
    }
    return sheets;
}

class StartupTest : public GameTest {
protected:
    void SetUp() override {
        UseDataFolder();
        GameTest::SetUp();
    }

    // Starts the game anew, with these members in its remote configuration.
    void Start(const std::string& members) {
        PlatformTest::Restart();
        ConnectLayers();
        Http::Route(kHost, server);
        Json config = Json::parse("{" + members + "}");
        // Unless a test asks for the tutorial it is turned off, so that the start leads to the
        // menu.
        if (!config.contains("tutorial_enabled")) config["tutorial_enabled"] = false;
        server->pages["config"] = {200, DumpJson(config)};
        Settings::Override(R"({"remoteConfigUrl": "https://files.test/config"})");
        // Comes last: the route, the configuration page and its address must be ready before the
        // splash screen starts asking.
        Scenes::LoadNow("Splash");
    }

    // The version is what the configuration announces and the response is what the download would
    // return, so the two can be set at odds.
    void StartWithBundle(int version, HttpResponse bundle) {
        server->pages["bundle"] = std::move(bundle);
        Start(fmt::format(R"("android_game_data_v206": {{"gameplay": {{"url": "{}bundle", "version": {}}}}})",
                          kHost, version));
        Play("until scene Menu 15");
    }

    static int StarsForLevel2() { return DataManager::Instance().CampaignLevel(1)->starRequired; }

    std::shared_ptr<FileServer> server = std::make_shared<FileServer>();
};

TEST_F(StartupTest, AFirstRunWipesAllButTheIdentityAndHappensOnce) {
    VexmoorPlayerPrefs::AvatarUrl.Set("https://files.test/me.png");
    // Set before the first run, so it has to be gone afterwards, while the avatar, part of the
    // identity, stays.
    Saved::MultiCard.Set(9);
    Start(R"("enable_login": false)");
    Play("until scene Menu 5");
    EXPECT_EQ(VexmoorPlayerPrefs::AvatarUrl(), "https://files.test/me.png");
    EXPECT_EQ(Saved::MultiCard(), 0);
    EXPECT_EQ(Saved::gold(), 2500);
    EXPECT_FALSE(Saved::isTutorial());

    Saved::SubtractMoney(GameCurrencyType::Gold, 100);
    Start(R"("enable_login": true)");
    Play("until scene Menu 5");
    // 2500 - 100 = 2400: the second start neither wipes nor grants the opening gold again. It also
    // passes without a login, although login is enabled.
    EXPECT_EQ(Saved::gold(), 2400);
}

TEST_F(StartupTest, ANewPlayerMayLogInAndChoosesAgainAfterAFailure) {
    Start(R"("enable_login": true)");
    Play("until button LoginButton 5");
    Device::OverrideReachability(false);
    // Without a connection the login fails with a passing notice, and the same button must work
    // again after it.
    Play("press LoginButton\nuntil node Noti 0.1\nuntil no node Noti 2");
    // An empty value lifts the override.
    Device::OverrideReachability(std::nullopt);
    Play("press LoginButton\nuntil scene Menu 10");
    EXPECT_TRUE(VexmoorPlayerPrefs::FacebookLoggedIn());
    EXPECT_TRUE(Saved::ProfileConnected());
    EXPECT_EQ(Saved::gold(), 2500);
}

TEST_F(StartupTest, ServersThatNeverAnswerDoNotHoldTheGameUp) {
    Start(R"("unused": 0)");
    // Start publishes the configuration page itself, so the pages can only be cleared after it.
    server->pages.clear();
    Settings::Override(R"({"backendUrl": "https://files.test/backend"})");
    Play("until no scene Splash 10");
    // One request means that the start gives up on the configuration without asking a second time.
    EXPECT_EQ(server->requests["config"], 1);
    EXPECT_EQ(Saved::gold(), 2500);
}

TEST_F(StartupTest, ABundleIsDownloadedOnceAndOutlivesBadSuccessors) {
    StartWithBundle(1, {200, BundleOf(Level2(7))});
    EXPECT_EQ(StarsForLevel2(), 7);
    StartWithBundle(1, {500});
    // The version is unchanged, so the bundle is not requested again and the failing answer is
    // never met.
    EXPECT_EQ(server->requests["bundle"], 1);
    EXPECT_EQ(StarsForLevel2(), 7);

    // One answer has a good status with an unreadable body, the other a sound body with a bad
    // status; both are refused.
    for (const HttpResponse& bad : {HttpResponse{200, "<html>"}, HttpResponse{404, BundleOf(Level2(8))}}) {
        StartWithBundle(2, bad);
        EXPECT_EQ(StarsForLevel2(), 7);
        // The saved version stays at 1, so version 2 is tried again at the next start and can
        // still succeed below.
        EXPECT_EQ(Saved::LastGamePlayBundleVersion(), 1);
    }
    StartWithBundle(2, {200, BundleOf(Level2(8))});
    EXPECT_EQ(StarsForLevel2(), 8);

    // The value is a string holding JSON that breaks off. The game still reaches the menu, but on
    // its own data, without the saved bundle.
    Start(R"("android_game_data_v206": "{\"gameplay\": [")");
    Play("until scene Menu 5");
    EXPECT_EQ(StarsForLevel2(), 0);
}

TEST_F(StartupTest, ABundleIsTakenWholeOrNotAtAll) {
    const std::string unsound[] = {
        "",
        R"({"error": "try later"})",
        BundleOf(Level2(1) + "," + Level2(2)),
        BundleOf(R"({"name": "Campaign1"})"),
        BundleOf(R"({"name": "Campaign1", "content": {"asset": "StageData"}})"),
        BundleOf(R"({"name": "Campaign1", "content": {"asset": "NoSuchKind"}})"),
        BundleOf(R"({"name": "Down", "content": {"base": "Paths/Down"}})"),
        R"({"paths": [{"name": "Down", "content": {}}]})",
    };
    for (const std::string& text : unsound) EXPECT_FALSE(GameplayBundle::Parse(text)) << text;

    // This one parses, although a pre-item stands under a stage's name. The mismatch is settled
    // later: the stage lookup passes over it and keeps the game's own stage.
    GameplayBundle::Install(GameplayBundle::Parse(R"({
        "assets": [{"name": "Campaign1", "content": {"base": "PreItems/Health"}}],
        "paths": [{"name": "Down", "content": {"base": "Paths/Pass", "wps": [[0, 6], [0, -7]]}}]
    })")
                                .value());
    const DataManager& data = DataManager::Instance();
    EXPECT_EQ(data.CampaignLevel(0), data.getCampaignLevelById(0)) << "an asset of another kind is no stage";
    EXPECT_TRUE(data.assetData.pathsData.Find("Down"));
}

TEST_F(StartupTest, OfferConditionsAndTheirHashAreKeptOnlyFromAGoodAnswer) {
    const std::string rules = R"({"commonIntervalMinutes": 77})";
    const auto startWith = [&](HttpResponse answer) {
        server->pages["rules"] = std::move(answer);
        Start(
            R"("android_game_data_v206": {"InGameSuggestion": {"url": "https://files.test/rules", "hash": "abc"}})");
        // A reference to the manager's own slot, so an asset created here is the one that the
        // answer fills in during the Play below.
        Ref<ConditionData>& conditions = DataManager::Instance().conditionGameData;
        if (!conditions) conditions = CreateAsset<ConditionData>("InGameSuggestion");
        Play("until scene Menu 5\nwait 0.1");
        return conditions->commonIntervalMinutes;
    };
    // The rules themselves are sound here; the status alone must be enough to refuse them.
    EXPECT_NE(startWith({503, rules}), 77);
    EXPECT_NE(startWith({200, "<html>"}), 77);
    // No hash is kept from a bad answer, so the next start asks again.
    EXPECT_FALSE(Saved::dataGameHashs());

    EXPECT_EQ(startWith({200, rules}), 77);
    startWith({500});
    // The first three starts each asked once. The fourth found the hash abc already saved and did
    // not ask.
    EXPECT_EQ(server->requests["rules"], 3);
}

// The start-up screen and what follows it without a loading screen, the first flight or the home tab, name what
// they show first, so that its sheets are made before they are drawn: all of what their first drawings draw,
// and nothing else.
TEST_F(StartupTest, TheStartUpScreenAndTheSceneAfterItNameWhatTheyDrawFirst) {
    // The order matters, since saved data carries over: the last two starts share a configuration
    // and differ only in what the earlier ones left behind.
    const struct {
        const char* start;
        const char* config;
        const char* next;
    } starts[] = {
        {"first, flying", R"("enable_login": false, "tutorial_enabled": true)", "MainPlay"},
        {"first, to the menu", R"("enable_login": false)", "Menu"},
        {"returning", R"("enable_login": false)", "Menu"},
    };
    for (const auto& [start, config, next] : starts) {
        SCOPED_TRACE(start);
        Start(config);
        Play("draw 1\nwait 0.02");
        // Compared for equality, so a sheet that is drawn but not named fails, and so does one
        // that is named but not needed.
        EXPECT_EQ(SheetsHeld(), NamedFirst("Splash"));
        Play(fmt::format("until scene {} 5", next));
        // The splash screen's sheets must be gone by now unless the next scene names them too.
        EXPECT_EQ(SheetsHeld(), NamedFirst(next));
    }
}

}  // namespace
}  // namespace qm
