#include "platform/http.h"

#include <httplib.h>

#include <future>
#include <thread>

#include "platform/curl_transport.h"
#include "support/platform_test.h"

namespace qm {
namespace {

class HttpTest : public PlatformTest {
protected:
    HttpResponse Fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        Http::Send(std::move(request),
                   {WholeRun(), [&](const HttpResponse& response) { answer = response; }});
        EXPECT_FALSE(answer) << "answered inside the call";
        while (!answer) {
            RunFrames();
            if (Http::IsNetworkBusy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return *answer;
    }
};

class HttpNetworkTest : public HttpTest {
protected:
    HttpNetworkTest() {
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            response.status = 201;
            response.body = request.method + " " + request.get_header_value("pn") + " " + request.body;
        };
        server.Get("/echo", echo).Post("/echo", echo).Put("/echo", echo);
        // A body's kind is the caller's to say; the transport adds none of its own.
        server.Post("/type", [](const httplib::Request& request, httplib::Response& response) {
            response.body = request.has_header("Content-Type") ? request.get_header_value("Content-Type") : "none";
        });
        server.Get("/big", [](const auto&, auto& response) { response.body = std::string(100'000, 'x'); });
        server.Get("/stuck", [this](const auto&, auto&) { released.wait(); });
        server.Get("/moved", [](const auto&, auto& response) { response.set_redirect("/echo"); });
        server.Get("/to-file",
                   [](const auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
        server.set_keep_alive_max_count(1);
        base = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~HttpNetworkTest() override {
        release.set_value();
        server.stop();
        thread.join();
    }

    httplib::Server server;
    std::string base;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    std::thread thread;
};

TEST_F(HttpNetworkTest, CarriesMethodHeadersAndBodyAndKeepsToItsBounds) {
    const std::string binary("a\0b", 3);
    const struct {
        HttpRequest request;
        int status;
        std::string bodyOrError;
    } cases[] = {
        {{.url = base + "/echo", .headers = {{"pn", "game"}}}, 201, "GET game "},
        {{.method = HttpMethod::Post, .url = base + "/echo", .body = binary}, 201, "POST  " + binary},
        {{.method = HttpMethod::Put, .url = base + "/echo"}, 201, "PUT  "},
        {{.method = HttpMethod::Post, .url = base + "/type"}, 200, "none"},
        {{.method = HttpMethod::Post, .url = base + "/type", .body = "a=1"}, 200, "none"},
        {{.method = HttpMethod::Post, .url = base + "/type", .headers = {{"Content-Type", "application/json"}}, .body = "{}"},
         200, "application/json"},
        {{.url = base + "/missing"}, 404, ""},
        {{.url = base + "/moved"}, 201, "GET  "},
        {{.url = base + "/moved", .headers = {{"token", "secret"}}}, 302, ""},
        {{.url = base + "/to-file"}, 0, "Unsupported protocol"},
        {{.url = "file:///etc/passwd"}, 0, "Not an http or https address"},
        {{.url = base + "/echo", .headers = {{"pn", "a\r\nEvil: 1"}}}, 0, "Malformed request header"},
        {{.url = base + "/big", .maxResponseBytes = 99'999}, 0, "Response too large"},
        {{.url = base + "/stuck", .timeoutSeconds = 0.05f}, 0, "Request timeout"},
    };
    for (const auto& [request, status, bodyOrError] : cases) {
        const HttpResponse response = Fetch(request);
        EXPECT_EQ(response.status, status) << request.url;
        EXPECT_EQ(response.body + response.error, bodyOrError) << request.url;
    }
    EXPECT_FALSE(Http::IsNetworkBusy());
}

// Answers at once, except that it never answers a PUT.
class InstantTransport : public HttpTransport {
    void Start(const HttpRequest& request, Completion complete) override {
        if (request.method != HttpMethod::Put) complete({.status = 200, .body = request.url});
    }
};

TEST_F(HttpTest, ARoutedAnswerComesInALaterFrameAndOnlyToALivingOwner) {
    Http::Route("local://backend", std::make_shared<InstantTransport>());
    const Ref<Node> doomed = Node::Create("Doomed");
    std::vector<std::string> heard;
    const auto hear = [&](const HttpResponse& response) { heard.push_back(response.body); };
    Engine::On(Phase::Input).Connect(doomed, [&] {
        Http::Send({.url = "local://backend/a"}, {WholeRun(), hear});
        Http::Send({.url = "local://backend/b"}, {doomed, hear});
        Http::Send({.url = "local://backend/c"}, {WholeRun(), [] { Fail("a faulty handler"); }});
        Http::Send({.url = "local://backend/d"}, {WholeRun(), hear});
        Destroy(doomed);
    });
    RunFrames();
    EXPECT_THAT(heard, testing::IsEmpty());
    RunFrames(3);
    EXPECT_THAT(heard, testing::ElementsAre("local://backend/a", "local://backend/d"));
    ExpectError("a faulty handler");
}

// The body's length, once the test lets it go; a 404 cannot be read.
HttpReader HeldReader(std::shared_future<void> letGo) {
    return [letGo](const HttpResponse& answer) -> std::shared_ptr<const DecodedBody> {
        letGo.wait();
        if (answer.status == 404) throw Error("unreadable");
        return std::make_shared<Decoded<std::size_t>>(answer.body.size());
    };
}

std::string Heard(const HttpResponse& response) {
    const std::size_t* length = DecodedAs<std::size_t>(response.decoded);
    return fmt::format("{} {}", response.status, length ? std::to_string(*length) : "unread");
}

// Frames go on while an answer is read, and the clock of a run is held back as for a transfer; the answer
// comes after, also when it could not be read, and not to an owner that has gone meanwhile.
TEST_F(HttpNetworkTest, FramesGoOnWhileAnAnswerIsReadAndItComesAfterOnlyToALivingOwner) {
    std::promise<void> letGo;
    const HttpReader read = HeldReader(letGo.get_future().share());
    const Ref<Node> doomed = Node::Create("Doomed");
    std::vector<std::string> heard;
    const auto hear = [&](const HttpResponse& response) { heard.push_back(Heard(response)); };
    Http::Send({.url = base + "/echo"}, {WholeRun(), hear}, read);
    Http::Send({.url = base + "/echo"}, {doomed, hear}, read);
    Http::Send({.url = base + "/missing"}, {WholeRun(), hear}, read);
    Http::Send({.url = base + "/echo"}, {WholeRun(), hear});

    // Frames until the condition holds, as the network takes real time; a few seconds at most.
    const auto runUntil = [&](auto condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    runUntil([&] { return !heard.empty(); });
    // Time enough for the other answers to come in and begin to be read.
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_THAT(heard, testing::ElementsAre("201 unread"));
    EXPECT_TRUE(Http::IsNetworkBusy());

    Destroy(doomed);
    RunFrames();
    letGo.set_value();
    runUntil([] { return !Http::IsNetworkBusy(); });
    RunFrames();
    EXPECT_THAT(heard, testing::UnorderedElementsAre("201 unread", "201 5", "404 unread"));
}

// One answered inside the process is read as it is delivered, in the frame after it, as one without a reader
// is, so that a run repeats whatever the worker's speed.
TEST_F(HttpTest, ARoutedAnswerIsReadInTheFrameInWhichItIsDelivered) {
    Http::Route("local://backend", std::make_shared<InstantTransport>());
    std::promise<void> letGo;
    letGo.set_value();
    std::vector<std::string> heard;
    const auto hear = [&](const HttpResponse& response) { heard.push_back(Heard(response)); };
    Http::Send({.url = "local://backend/a"}, {WholeRun(), hear}, HeldReader(letGo.get_future().share()));
    Http::Send({.url = "local://backend/b"}, {WholeRun(), hear});
    EXPECT_FALSE(Http::IsNetworkBusy());
    RunFrames();
    EXPECT_THAT(heard, testing::ElementsAre("200 17", "200 unread"));
}

// A route may lead to the network itself, as a tool that watches the requests does: its answers are read on a
// worker as the network's are, or a wide one would hold a frame that the game without the route does not.
TEST_F(HttpNetworkTest, ARouteToTheNetworkHasItsAnswersReadOnAWorker) {
    Http::Route(base, std::make_shared<CurlTransport>());
    std::optional<std::thread::id> reader;
    const HttpReader read = [&](const HttpResponse&) -> std::shared_ptr<const DecodedBody> {
        reader = std::this_thread::get_id();
        return nullptr;
    };
    std::optional<HttpResponse> answer;
    Http::Send({.url = base + "/echo"}, {WholeRun(), [&](const HttpResponse& response) { answer = response; }},
               read);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!answer && std::chrono::steady_clock::now() < deadline) {
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 201);
    ASSERT_TRUE(reader);
    EXPECT_NE(*reader, std::this_thread::get_id());
}

TEST_F(HttpTest, ARouteCoversOnlyItsOwnAddressesAndTimesOutEvenWhileTheGameIsPaused) {
    Http::Route("local://backend", std::make_shared<InstantTransport>());
    EXPECT_EQ(Fetch({.url = "local://backend.evil/a"}).status, 0);

    Time::SetScale(0);
    const double start = Time::RealNow();
    EXPECT_EQ(Fetch({.method = HttpMethod::Put, .url = "local://backend", .timeoutSeconds = 0}).error,
              "Request timeout");
    EXPECT_NEAR(Time::RealNow() - start, HttpRequest::kDefaultTimeoutSeconds, 0.1);
}

}  // namespace
}  // namespace qm
