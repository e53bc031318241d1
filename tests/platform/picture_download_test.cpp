#include "platform/picture_download.h"

#include <fstream>
#include <iterator>

#include "engine/render/picture.h"
#include "engine/render/screenshot.h"
#include "platform/http.h"
#include "support/platform_test.h"

namespace qm {
namespace {

struct PictureServer : HttpTransport {
    void Start(const HttpRequest&, Completion complete) override {
        ++requests;
        complete({.status = 200, .body = body});
    }

    std::string body;
    int requests = 0;
};

using PictureDownloadTest = PlatformTest;

TEST_F(PictureDownloadTest, OnlyWebAddressesAreAskedAndOnlyRealPicturesAreCached) {
    const auto server = std::make_shared<PictureServer>();
    for (const char* base : {"https://example.org", "local://backend"}) Http::Route(base, server);
    const auto download = [&](const std::string& url) {
        std::optional<Picture> result;
        DownloadPicture(url, {WholeRun(), [&](const Picture& picture) { result = picture; }});
        // A failed download also calls back, with a picture that converts to false, so having a
        // result means answered and not loaded.
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
        return static_cast<bool>(result.value());
    };

    server->body = "<html>Sign in to this network</html>";
    EXPECT_FALSE(download("https://example.org/me.png"));

    const TemporaryFolder folder;
    SaveScreenshot(folder.path / "me.png");
    std::ifstream file(folder.path / "me.png", std::ios::binary);
    server->body.assign(std::istreambuf_iterator(file), {});
    EXPECT_FALSE(download("local://backend/me.png"));
    EXPECT_TRUE(download("https://example.org/me.png"));
    EXPECT_TRUE(download("https://example.org/me.png"));
    // Four downloads make two requests: the sign-in page costs one and is not cached, the local
    // address costs none, the real picture costs one, and its repeat is served without asking.
    EXPECT_EQ(server->requests, 2);
}

}  // namespace
}  // namespace qm
