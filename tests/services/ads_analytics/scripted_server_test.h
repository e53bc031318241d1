/*
 * Lets a test decide when the server speaks and what it says. Each request is recorded and its
 * completion queued, and nothing is delivered until Answer sets a reply and runs frames, in which
 * Poll hands it to all that wait. A test therefore triggers its call first and then calls Answer.
 */
#pragma once

#include "platform/device.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "support/event_log_reader.h"
#include "support/game_test.h"

namespace qm {

// The game against a server that gives every request the one answer that the test has set.
class ScriptedServerTest : public GameTest {
protected:
    static constexpr const char* kAddress = "https://server.test";

    struct Server : HttpTransport {
        void Start(const HttpRequest& request, Completion complete) override {
            requests.push_back(request);
            waiting.push_back(std::move(complete));
        }
        void Poll() override {
            if (!answer) return;
            // The queue is emptied before the completions run, so one that sends a new request
            // adds to a fresh queue, not to the one being walked.
            for (const Completion& complete : std::exchange(waiting, {})) complete(*answer);
        }

        std::optional<HttpResponse> answer;  // With none it is silent.
        std::vector<HttpRequest> requests;
        std::vector<Completion> waiting;
    };

    void SetUp() override {
        GameTest::SetUp();
        Settings::Override(R"({"backendUrl": "https://server.test"})");
        Device::OverrideReachability(true);
        Http::Route(kAddress, server);
    }

    void Answer(int status, std::string body) {
        server->answer = HttpResponse{.status = status, .body = std::move(body)};
        RunFrames(3);
        // From here on requests wait again until the next Answer.
        server->answer.reset();
    }

    const std::shared_ptr<Server> server = std::make_shared<Server>();
};

}  // namespace qm
