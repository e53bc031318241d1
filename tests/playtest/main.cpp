// build/playtest: the real game with no display, on a simulated clock, driven by commands.

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/application.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/render/screen.h"
#include "platform/clock.h"
#include "platform/keyring.h"
#include "playtest/driver.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: playtest [--data-dir DIR] [--seed N] [--now \"2026-03-02 12:00:00\"] [--size 540x960] "
    "[--locale de_DE.UTF-8] [--editor] [SCRIPT]";

struct Arguments {
    ApplicationOptions options;
    std::optional<Vec2> size;
    // Empty when no script is named; Play then reads its commands from standard input.
    std::string script;
};

// Turns a missing or unreadable value into a failure with the usage text, which main prints before
// it exits with failure.
template <class T>
T OrUsage(std::optional<T> value) {
    if (!value) Fail("{}", kUsage);
    return *value;
}

// Takes the first and last parts around the "x" and raises each to at least 1, so "0x960" becomes
// 1 by 960.
Vec2 ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    return {std::max(1, OrUsage(ParseInt(sides.front()))), std::max(1, OrUsage(ParseInt(sides.back())))};
}

Arguments ParseArguments(const std::vector<std::string>& words) {
    Arguments arguments;
    ApplicationOptions& options = arguments.options;
    options.platform.locale = "en_US.UTF-8";
    options.platform.startTime = Clock::Parse("2026-03-02 12:00:00");
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // Moves the loop's own index on to the value, so the loop then steps past it: with "--seed
        // 5 a.txt", the option is at 0, the value is read at 1 and the loop goes on at 2. Whatever
        // follows is taken as the value, even another option.
        const auto value = [&] {
            return OrUsage(++i < words.size() ? std::optional(words[i]) : std::nullopt);
        };
        if (word == "--data-dir") {
            options.platform.dataDir = value();
        } else if (word == "--seed") {
            options.seed = OrUsage(ParseLong(value()));
        } else if (word == "--now") {
            options.platform.startTime = OrUsage(Clock::Parse(value()));
        } else if (word == "--locale") {
            options.platform.locale = value();
        } else if (word == "--size") {
            arguments.size = ParseSize(value());
        } else if (word == "--editor") {
            options.program = Program::Editor;
        } else if (word.starts_with("--") || !arguments.script.empty()) {
            Fail("{}", kUsage);
        } else {
            arguments.script = word;
        }
    }
    // Decided after the loop, so that --size and --editor may come in either order.
    if (options.program == Program::Editor && !arguments.size) arguments.size = Vec2(1600, 900);
    return arguments;
}

// Stands in for a desktop's keyring, so that a login outlives a restart as it does for most players. Its
// secrets lie in the clear in the data folder, which is a test's.
class FolderKeyring : public Keyring {
public:
    explicit FolderKeyring(fs::path file) : file(std::move(file)) {}

    std::optional<std::string> Load(const std::string& slot) override {
        const Json slots = Slots();
        const auto found = slots.find(slot);
        return found != slots.end() && found->is_string() ? std::optional(found->get<std::string>())
                                                          : std::nullopt;
    }
    // Reads all slots, changes one and writes the whole file back, so the other slots survive.
    bool Store(const std::string& slot, const std::string& secret) override {
        Json slots = Slots();
        slots[slot] = secret;
        return Write(slots);
    }
    void Erase(const std::string& slot) override {
        Json slots = Slots();
        slots.erase(slot);
        Write(slots);
    }

private:
    // Parsing is told not to throw: a missing, empty or broken file gives something that is no
    // object and counts as holding no slots. The first Store therefore needs no file to exist.
    Json Slots() const {
        std::ifstream in(file);
        Json slots = Json::parse(in, nullptr, false);
        return slots.is_object() ? slots : Json::object();
    }
    bool Write(const Json& slots) const {
        std::ofstream out(file, std::ios::trunc);
        out << slots.dump();
        return out.good();
    }

    fs::path file;
};

// One or more runs of the game on one data folder; without --data-dir, a folder that is thrown away.
class Playtest : public Driver::Host {
public:
    explicit Playtest(Arguments given) : arguments(std::move(given)) {
        if (arguments.options.platform.dataDir.empty()) {
            std::string pattern = fs::temp_directory_path() / "quillmere-XXXXXX";
            // mkdtemp writes the folder's real name over the X's, so the pattern must be a
            // writable string and is the path afterwards. Only this branch sets scratch, which
            // keeps the destructor from deleting a folder given with --data-dir.
            if (mkdtemp(pattern.data()) == nullptr) Fail("cannot make a folder like {}", pattern);
            arguments.options.platform.dataDir = scratch = pattern;
        }
        // The path is copied here, so dataDir must be settled first.
        arguments.options.platform.keyring = [file = arguments.options.platform.dataDir / "keyring.json"] {
            return std::make_unique<FolderKeyring>(file);
        };
        Open();
    }
    ~Playtest() override {
        // The game goes before its folder does, and the error code keeps a failed removal from
        // throwing out of a destructor.
        application.reset();
        std::error_code ignored;
        if (!scratch.empty()) fs::remove_all(scratch, ignored);
    }

    Engine& Running() override {
        // Starts the game on the first call after each Open; later calls only return the engine.
        // Until then a command can still prepare the run, as Driver::WatchReplies does.
        if (!std::exchange(started, true)) application->Start();
        return application->engine;
    }
    void Restart() override {
        // Read before the old run closes, so that the new one carries on from its time. The seed
        // rises by one with each restart, say 5, 6, 7, so runs differ but can be repeated.
        arguments.options.platform.startTime = Clock::LocalNow();
        ++arguments.options.seed;
        Close();
        Open();
    }
    // The number of errors that the engine has caught in all runs.
    int Close() {
        // Shutting down comes before counting, so that errors caught during it count too.
        // Afterwards there is no application until Open makes one.
        application->engine.Shutdown();
        errors += Errors::Count();
        application.reset();
        return errors;
    }

private:
    void Open() {
        application.emplace(arguments.options);
        if (arguments.size) Screen::SetOutputSize(*arguments.size);
        started = false;
    }

    Arguments arguments;
    fs::path scratch;
    std::optional<Application> application;
    bool started = false;
    int errors = 0;
};

// Answers each command with one line of JSON, flushed at once for whoever feeds commands in step
// by step. A failed command does not stop the ones after it, but makes the result false.
bool Play(const Arguments& arguments) {
    std::ifstream file(arguments.script);
    if (!arguments.script.empty() && !file) Fail("cannot read {}", arguments.script);
    std::istream& input = arguments.script.empty() ? std::cin : file;

    Playtest playtest(arguments);
    Driver driver(playtest);
    bool allOk = true;
    int number = 0;
    for (std::string line; std::getline(input, line);) {
        // Blank lines and comments count too, so the number in a failure message matches the
        // script's line.
        ++number;
        const Json answer = driver.Execute(line);
        if (answer.is_null()) continue;
        std::cout << DumpJson(answer) << std::endl;
        if (answer["ok"]) continue;
        allOk = false;
        if (!arguments.script.empty())
            fmt::print(stderr, "{}:{}: failed: {}\n", arguments.script, number, line);
    }
    // Close stands first so that it runs even when a command has failed; errors the engine caught
    // fail the run although every command succeeded.
    return playtest.Close() == 0 && allOk;
}

}  // namespace
}  // namespace qm

int main(int count, char** words) {
    try {
        return qm::Play(qm::ParseArguments({words + 1, words + count})) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
