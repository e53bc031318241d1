/*
 * Runs a stored flag, a data file with default content and a web request through the platform
 * layer, using assets defined inline as JSON, and checks each effect where it ends up: in the
 * preferences, in the file or in a list of heard callbacks. The web test routes its addresses to a
 * local transport, so no network is needed.
 */
#include "core/util/data_file_assets.h"
#include "core/util/promise.h"
#include "core/wiring/channels.h"
#include "platform/data_files.h"
#include "platform/prefs.h"
#include "support/platform_test.h"

namespace qm {
namespace {

using PlatformWiringTest = PlatformTest;

TEST_F(PlatformWiringTest, AStoredFlagUsesItsOwnNumbers) {
    Prefs::SetInt("lamp", 1);
    Resources::Define("Lamp", R"({"asset": "VariableBoolPlayerPrefs", "Key": "lamp", "Value": true,
        "ValueForTrue": 7, "ValueForFalse": 3, "OnChange": {"asset": "EventBoolSO"}})");
    const auto lamp = Resources::Require<VariableBool>("Lamp");
    // The stored 1 is neither the 7 nor the 3 of this asset, and it reads as false even though the
    // asset's own Value is true.
    EXPECT_FALSE(lamp->Value());
    lamp->Set(true);
    EXPECT_EQ(Prefs::GetInt("lamp"), 7);
}

TEST_F(PlatformWiringTest, ADataFileGetsItsDefaultOnlyWhenItIsNew) {
    for (const char* name : {"First", "Second"}) {
        Resources::Define(name, R"({"asset": "XMLDataFileSO",
            "File": {"asset": "PersistentDataFileSO", "RelativePath": "/log.xml", "DefaultContent": "<log/>"}})");
        // Both assets name the same path. When Second loads, the file already holds what First
        // saved, so the default is not written again and Second's element is appended.
        const auto file = Resources::Require<XMLDataFileSO>(name);
        file->Document.children.push_back({name});
        file->Save();
    }
    EXPECT_EQ(DataFiles::Read("log.xml"), "<log><First></First><Second></Second></log>");
}

TEST_F(PlatformWiringTest, AWebPromiseTakesAnErrorStatusForAFailureAndRemovesItself) {
    struct Site : HttpTransport {
        void Start(const HttpRequest& request, Completion complete) override {
            // Completes within Start itself, so a result may exist before Then and IfError are
            // attached. The 404 carries the same body, which must not reach Then.
            complete({.status = request.url.ends_with("here") ? 200 : 404, .body = "page"});
        }
    };
    Http::Route("local://site", std::make_shared<Site>());
    std::vector<std::string> heard;
    for (const char* url : {"local://site/here", "local://site/gone"}) {
        ResolveWebRequest::Resolve({.url = url}, "Resolver")
            .Then({WholeRun(), [&](const std::string& body) { heard.push_back("got " + body); }})
            .IfError({WholeRun(), [&](const std::string& error) { heard.push_back(error); }});
    }
    RunFrames(5);
    EXPECT_THAT(heard, testing::ElementsAre("got page", "HTTP 404"));
    EXPECT_FALSE(Scenes::FindByName("Resolver"));
}

}  // namespace
}  // namespace qm
