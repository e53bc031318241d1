#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/function_ref.h"
#include "engine/base/json.h"
#include "engine/base/math.h"

namespace qm {

class Engine;

// The words of one command line; a text in double quotes is one word.
class Words {
public:
    explicit Words(std::string_view line);

    bool empty() const { return words.empty(); }
    int size() const { return Count(words); }
    // These raise when the word is missing or of the wrong kind.
    const std::string& operator[](int index) const;
    double Number(int index) const;
    double Number(int index, double fallback) const { return index < size() ? Number(index) : fallback; }
    // Whether a value meets the comparison "< N" or "> N" that begins at the index.
    bool Compares(double value, int index) const;

private:
    std::vector<std::string> words;
};

// Plays the real game without a display, by commands. See docs/testing.md.
class Driver {
public:
    // The run that is being driven.
    class Host {
    public:
        virtual ~Host() = default;
        // Starts the game if nothing has run yet.
        virtual Engine& Running() = 0;
        // Quits, and makes ready a new run on the same data folder.
        virtual void Restart() = 0;
    };

    // A command puts what it has to say into `answer`, and raises to fail.
    using Command = void (*)(Driver& driver, const Words& words, Json& answer);
    // For the initialiser of a static, in the file that defines the commands.
    static bool Register(std::initializer_list<std::pair<std::string_view, Command>> commands);

    explicit Driver(Host& host) : host(host) {}

    // Carries out one line; its answer has "ok", and "error" when that is false. Null for a blank or a
    // comment.
    Json Execute(std::string_view line);
    // Carries out every line of a script, and raises at the first that fails.
    void Play(std::string_view script);

    void RunFrames(int count = 1);
    void RunFor(double seconds);
    bool RunUntil(FunctionRef<bool()> condition, double timeout);

    // Real input, at points of the screen in UI units.
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds);

    Host& host;
    // Draws every this many frames as a window would, when above zero.
    int drawEvery = 0;

    // Carries the requests under `baseUrl`, until the next restart, through a network of the driver's own,
    // which tells it how long the frames in which their answers come spend on taking them in.
    void WatchReplies(std::string baseUrl);
    // The frames from the one in which an answer to a watched request came to the one in which it was handed
    // on, read: how many, and the longest real time from the poll to the end of handing the answers over, in
    // seconds. The game's window would have shown nothing new for at least that long.
    struct ReplyFrames {
        int count = 0;
        double longest = 0;
    } replyFrames;
};

}  // namespace qm
