// What happens as the game starts: the services' sequence and the update check.

#include "core/popups/info_popup.h"
#include "engine/ui/button.h"
#include "platform/data_files.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "services/backend/app_update.h"
#include "services/backend/game_services.h"
#include "services/backend/remote_config_manager.h"
#include "services/backend/sdk_initializer.h"
#include "services/backend/vexmoor_player_prefs.h"
#include "support/event_log_reader.h"
#include "support/game_test.h"

namespace qm {
namespace {

// Drops the completion uncalled, so a request sent through it stays pending for good and whoever
// waits gets on only by a time limit of their own.
class SilentTransport : public HttpTransport {
    void Start(const HttpRequest&, Completion) override {}
};

// A store that has updates, but cannot reach them.
class UnreachableStore : public Store {
public:
    bool SupportsUpdates() const override { return true; }
    bool OpenPage() override { return ++pagesOpened > 0; }

    int pagesOpened = 0;
};

// A store whose download ends as it is told to.
class DownloadingStore : public UnreachableStore {
public:
    // Answers inside the call and allows both kinds, so the store rules out neither a flexible nor
    // an immediate update.
    void RequestUpdateInfo(Callback<StoreError, const AppUpdateInfo&> done) override {
        done(StoreError::None, {.allowsFlexible = true, .allowsImmediate = true});
    }
    void StartUpdate(AppUpdateType, Callback<float>, Done done) override { done(download); }
    // Counts the attempt before answering, so an install that never answers still shows in
    // installs.
    void CompleteUpdate(Done done) override {
        ++installs;
        if (install) done(*install);
    }

    StoreError download = StoreError::None;
    // Empty means that done is never called, which is not the same as StoreError::None, an answer
    // without an error.
    std::optional<StoreError> install;
    int installs = 0;
};

class ServicesStartUpTest : public GameTest {
protected:
    // The reference is good only until another store is installed. The configuration server never
    // answers, so nothing from it can replace the version that AnnounceVersion writes.
    DownloadingStore& StartStore() {
        Store::Install(std::make_unique<DownloadingStore>());
        Settings::Override(R"({"remoteConfigUrl": "https://mute.invalid"})");
        Http::Route("https://mute.invalid", std::make_shared<SilentTransport>());
        return static_cast<DownloadingStore&>(Store::Current());
    }
    // Checks for an update and starts it, hearing each error; a cancelled one shows the store's panel.
    Ref<Node> SpawnUpdate(std::vector<int>& heard) {
        const Ref<Node> node = Spawn(R"({
            "InAppUpdate": {"checkForUpdateOnStart": true, "startUpdateOnStart": true, "onAppUpdateError": "TurnOnForceUpdate"},
            "VexmoorUpdateUI": {},
            "children": {"UpdatePopup": {"active": false, "children": {"UpdateBtn": {"Rect": {}, "Button": {}}}}}
        })");
        // Connected before the frames below run, so errors raised in them are heard. The handler
        // holds heard by reference, so heard has to outlive whatever the node can still report.
        node->Get<InAppUpdate>()->onAppUpdateError.Connect(WholeRun(), [&](int code) { heard.push_back(code); });
        RunFrames(5);
        return node;
    }
    void StartServices() { Instantiate(Resources::Require("services/SDKInitializer")); }
    void LoadAnotherScene() {
        Resources::Define("scenes/Elsewhere", "{}");
        Scenes::LoadNow("Elsewhere");
    }
    // Remote values are read once a run.
    void AnnounceVersion(std::string_view version, std::string_view type = "Flexible") {
        // The file has to be in place before the values are initialized from it. Doubled braces
        // are fmt's escape for single ones.
        DataFiles::Write("remote_config.json",
                         fmt::format(R"({{"latest_version": "{}", "force_update_type": "{}"}})", version, type));
        RemoteConfigManager::InitializeRemoteConfig();
    }
};

TEST_F(ServicesStartUpTest, OutlivesItsSceneAndRunsOnce) {
    StartServices();
    RunFrames();
    LoadAnotherScene();
    // This second start happens in another scene; the count of one at the end shows that no second
    // initializer stays beside the first.
    StartServices();
    ASSERT_TRUE(RunUntil(&SDKInitializer::isAllSdkInitialized, 1));
    EXPECT_NE(VexmoorPlayerPrefs::PlayerId(), VexmoorPlayerPrefs::kNoPlayer);
    EXPECT_EQ(Scenes::FindAll<SDKInitializer>().size(), 1);
}

TEST_F(ServicesStartUpTest, GetsThroughWhenNoServerAnswers) {
    Settings::Override(
        R"({"backendUrl": "https://mute.invalid", "remoteConfigUrl": "https://mute.invalid/c"})");
    Http::Route("https://mute.invalid", std::make_shared<SilentTransport>());
    StartServices();
    ASSERT_TRUE(RunUntil(&SDKInitializer::isAllSdkInitialized, 12));
    // Start-up counts as finished while the backend is still being waited for. GameServices gets
    // there later, without an answer, on a local player id.
    EXPECT_FALSE(GameServices::Instance()->IsInitialized());
    ASSERT_TRUE(RunUntil([] { return GameServices::Instance()->IsInitialized(); }, 10));
    EXPECT_TRUE(VexmoorPlayerPrefs::PlayerIDLocal());
}

TEST_F(ServicesStartUpTest, ConversionDataCountsOncePerInstallation) {
    SDKInitializer::OnConversionDataSuccess(R"({"media_source": "poster", "adset": null})");
    // The second report must change nothing. The first has a null member and is still accepted.
    SDKInitializer::OnConversionDataSuccess(R"({"media_source": "radio"})");
    EXPECT_EQ(VexmoorPlayerPrefs::CampaignSource(), "poster");
}

TEST_F(ServicesStartUpTest, TheLinkThatOpenedTheGameIsReportedAsItsAttribution) {
    Settings::Override(R"({"attributionLink": "https://quillmere.test/open?from=poster"})");
    StartServices();
    ASSERT_TRUE(RunUntil(&SDKInitializer::isAllSdkInitialized, 5));
    // The attribution event is looked for a few frames after initialization, not at the moment it
    // ends.
    RunFrames(3);
    EXPECT_THAT(LoggedEvents("analytics"),
                testing::Contains(testing::StartsWith(R"(onAppOpenAttribution{"link":"https://quillmere.test/open?from=poster",)")));
}

TEST(VersionTest, ComparesByNumberAndRefusesOtherTexts) {
    // As text, 1.2.10 would sort before 1.2.3, because the character 1 comes before 3.
    EXPECT_LT(ParseVersion("1.2.3").value(), ParseVersion("1.2.10").value());
    // A missing part ranks below a zero, so these two are not equal.
    EXPECT_LT(ParseVersion("1.2").value(), ParseVersion("1.2.0").value());
    for (const char* text : {"", "7", "1.2b", "1..2", "1.-2", "1.2.3.4.5"})
        EXPECT_FALSE(ParseVersion(text)) << text;
}

TEST_F(ServicesStartUpTest, AnUpdateThatCannotBeFetchedBlocksTheGameOnlyWhereTheStoreHasUpdates) {
    AnnounceVersion("99.0");
    // Checked with the store that is there by default, then with one that supports updates; only
    // one popup may result from both.
    CheckForAppUpdate();
    Store::Install(std::make_unique<UnreachableStore>());
    CheckForAppUpdate();
    RunFor(1);
    // The popup is counted after a scene change, so it must outlive the scene it appeared in.
    LoadAnotherScene();
    ASSERT_EQ(Scenes::FindAll<InfoPopup>().size(), 1);

    // Neither tapping UPDATE nor going back closes the popup, so the second tap still finds the
    // button and opens the page again.
    Play("tap UPDATE\nwait 1\nback\nwait 1\ntap UPDATE\nwait 0.5");
    EXPECT_EQ(static_cast<UnreachableStore&>(Store::Current()).pagesOpened, 2);
}

TEST_F(ServicesStartUpTest, EveryUpdateStepIsTriedAndEachFailureReported) {
    DownloadingStore& store = StartStore();
    AnnounceVersion("99.0");
    const struct {
        StoreError download;
        std::optional<StoreError> install;  // None: the game restarts.
        std::vector<int> reported;
    } cases[] = {
        {StoreError::None, std::nullopt, {}},
        {StoreError::UserCanceled, std::nullopt, {10}},  // What was downloaded before may still install.
        {StoreError::UserCanceled, StoreError::NotAvailable, {10, 3}},
    };
    for (const auto& [download, install, reported] : cases) {
        // The store answers on the spot, so its results have to be set before SpawnUpdate runs the
        // frames.
        store.download = download;
        store.install = install;
        store.installs = 0;
        std::vector<int> heard;
        const Ref<Node> node = SpawnUpdate(heard);
        EXPECT_EQ(heard, reported);
        // An install is tried once in each case, even after a cancelled download. In the last case
        // the download reports 10 and the install then adds 3.
        EXPECT_EQ(store.installs, 1);
        // UpdatePopup starts inactive, so a button is found only if the error handler has switched
        // the panel on.
        EXPECT_EQ(static_cast<bool>(node->GetInChildren<Button>()), download == StoreError::UserCanceled);
        // The node goes while heard still exists, since its handler writes there.
        Destroy(node);
        RunFrames();
    }
}

TEST_F(ServicesStartUpTest, AnImmediateUpdateThatFailsIsReportedAndNotInstalled) {
    DownloadingStore& store = StartStore();
    AnnounceVersion("99.0", "Immediate");
    store.download = StoreError::UserCanceled;
    std::vector<int> heard;
    SpawnUpdate(heard);
    EXPECT_EQ(heard, std::vector{10});
    // With the same cancelled download a flexible update would still try one install; an immediate
    // one stops at the error.
    EXPECT_EQ(store.installs, 0);
}

}  // namespace
}  // namespace qm
