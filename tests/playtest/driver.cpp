#include "playtest/driver.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/base/format.h"
#include "engine/base/run_state.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/screenshot.h"
#include "platform/curl_transport.h"
#include "platform/http.h"

namespace qm {
namespace {

// Not the autopilot's finger, so that a script can tap while that flies.
constexpr int kFinger = 7;
// Conditions look at the whole screen, which costs more than a frame does.
constexpr int kFramesPerLook = 3;

std::map<std::string_view, Driver::Command>& Commands() {
    static std::map<std::string_view, Driver::Command> commands;
    return commands;
}

int FramesIn(double seconds) {
    return RoundToInt(seconds * Time::kFramesPerSecond);
}

// The network as the game's client reaches it, but noting when its poll began: the client hands the
// answers over right after polling its transports, this one last, and within the same phase of the frame.
// Its answers are read on a worker, as the network's are.
class WatchedNetwork : public HttpTransport {
public:
    void Start(const HttpRequest& request, Completion complete) override {
        ++outstanding;
        network.Start(request, [this, complete = std::move(complete)](HttpResponse response) {
            --outstanding;
            answered = true;
            complete(std::move(response));
        });
    }
    void Poll() override {
        pollBegan = std::chrono::steady_clock::now();
        network.Poll();
    }
    bool AnswersInsideProcess() const override { return false; }

    bool IsBusy() const { return outstanding > 0; }

    std::chrono::steady_clock::time_point pollBegan;
    bool answered = false;  // Since the driver last looked.
    bool beingRead = false;  // An answer that came may still be read, and delivered in a later frame.

private:
    CurlTransport network;
    int outstanding = 0;
};

// A run's watched network, which goes with the run.
struct WatchedRun {
    std::shared_ptr<WatchedNetwork> network;
};

}  // namespace

Words::Words(std::string_view line) {
    for (line = TrimView(line); !line.empty() && !line.starts_with('#'); line = TrimView(line)) {
        std::string& word = words.emplace_back();
        const bool quoted = line.starts_with('"');
        size_t at = quoted ? 1 : 0;
        for (; at < line.size() && line[at] != (quoted ? '"' : ' '); ++at) {
            if (quoted && line[at] == '\\' && at + 1 < line.size()) ++at;
            word += line[at];
        }
        if (quoted && at == line.size()) Fail("a quote is not closed");
        line.remove_prefix(std::min(at + 1, line.size()));
    }
}

const std::string& Words::operator[](int index) const {
    if (index >= size()) Fail("\"{}\" needs more words", words.front());
    return words[index];
}

double Words::Number(int index) const {
    const std::optional<double> number = ParseDouble((*this)[index]);
    if (!number) Fail("\"{}\" is no number", words[index]);
    return *number;
}

bool Words::Compares(double value, int index) const {
    if ((*this)[index] == ">") return value > Number(index + 1);
    if ((*this)[index] == "<") return value < Number(index + 1);
    Fail("expected < or >, not \"{}\"", words[index]);
}

bool Driver::Register(std::initializer_list<std::pair<std::string_view, Command>> commands) {
    Commands().insert(commands.begin(), commands.end());
    return true;
}

Json Driver::Execute(std::string_view line) {
    Json answer = {{"ok", true}};
    try {
        const Words words(line);
        if (words.empty()) return nullptr;
        const auto command = Commands().find(words[0]);
        if (command == Commands().end()) Fail("there is no command \"{}\"", words[0]);
        command->second(*this, words, answer);
    } catch (const std::exception& error) {
        answer["ok"] = false;
        answer["error"] = error.what();
    }
    return answer;
}

void Driver::Play(std::string_view script) {
    for (const std::string& line : Split(script, '\n')) {
        const Json answer = Execute(line);
        if (answer.contains("error")) Fail("{}: {}", Trim(line), answer["error"].get<std::string>());
    }
}

// Before the game starts, too, so that its first requests are watched. The driver looks right after the
// client's poll, in the same phase, as it connects before the parts of the game that wait for that phase.
void Driver::WatchReplies(std::string baseUrl) {
    std::shared_ptr<WatchedNetwork>& network = RunState<WatchedRun>().network;
    if (!network) {
        network = std::make_shared<WatchedNetwork>();
        Engine::On(Phase::Requests).Connect(WholeRun(), [this, watched = network.get()] {
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - watched->pollBegan;
            // From the frame in which an answer came to the one in which the client, done reading, hands it on.
            const bool takingIn = std::exchange(watched->answered, false) || watched->beingRead;
            watched->beingRead = takingIn && Http::IsNetworkBusy();
            if (!takingIn) return;
            ++replyFrames.count;
            replyFrames.longest = std::max(replyFrames.longest, took.count());
        });
    }
    Http::Route(std::move(baseUrl), network);
}

void Driver::RunFrames(int count) {
    Engine& engine = host.Running();
    const WatchedNetwork* watched = RunState<WatchedRun>().network.get();
    for (int frame = 0; frame < count; ++frame) {
        if (Http::IsNetworkBusy() || (watched && watched->IsBusy())) {
            std::this_thread::sleep_for(std::chrono::duration<float>(Time::kFrame));
        }
        engine.RunFrame();
        if (drawEvery > 0 && Time::Frame() % drawEvery == 0) DrawOffscreen();
    }
}

void Driver::RunFor(double seconds) {
    RunFrames(FramesIn(seconds));
}

bool Driver::RunUntil(FunctionRef<bool()> condition, double timeout) {
    host.Running();
    for (int left = FramesIn(timeout); !condition(); left -= kFramesPerLook) {
        if (left <= 0) return false;
        RunFrames(kFramesPerLook);
    }
    return true;
}

void Driver::Tap(Vec2 point) {
    Drag(point, point, 0);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    host.Running();
    Input::QueueTouchDown(kFinger, from);
    RunFrames();
    const int steps = from == to ? FramesIn(seconds) : std::max(1, FramesIn(seconds));
    for (int step = 1; step <= steps; ++step) {
        Input::QueueTouchMove(kFinger, Lerp(from, to, static_cast<float>(step) / steps));
        RunFrames();
    }
    Input::QueueTouchUp(kFinger, to);
    RunFrames();
}

}  // namespace qm
