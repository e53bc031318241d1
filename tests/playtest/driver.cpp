#include "playtest/driver.h"

#include <chrono>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/screenshot.h"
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

void Driver::RunFrames(int count) {
    Engine& engine = host.Running();
    for (int frame = 0; frame < count; ++frame) {
        if (Http::IsNetworkBusy()) std::this_thread::sleep_for(std::chrono::duration<float>(Time::kFrame));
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
