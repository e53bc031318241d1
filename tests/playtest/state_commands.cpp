// The commands that work on time, the store and the run itself.

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/engine.h"
#include "engine/prelude.h"
#include "platform/ads/placeholder_ad_network.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/prefs.h"
#include "platform/settings.h"
#include "playtest/driver.h"

namespace qm {
namespace {

// Reads a key in the type it was stored in, so the answer keeps int, float and text apart. `get`
// and `expect` both read through here.
Json Stored(const std::string& key) {
    switch (Prefs::KindOf(key)) {
        case Prefs::Kind::Int: return Prefs::GetInt(key);
        case Prefs::Kind::Float: return Prefs::GetFloat(key);
        case Prefs::Kind::Text: return Prefs::GetString(key);
        case Prefs::Kind::Absent: break;
    }
    // An absent key comes out as JSON null, which Meets matches with the word `null`.
    return nullptr;
}

void Get(Driver&, const Words& words, Json& answer) {
    answer["value"] = Stored(words[1]);
}

// A float as a test may want to store it: a number, or one of the values that no arithmetic of the game
// should produce but a damaged store or a peer can hold.
float StoredFloat(const Words& words, int index) {
    // The three special words are compared as text first; anything else goes on to the number
    // reader.
    const std::string& text = words[index];
    if (text == "nan") return std::numeric_limits<float>::quiet_NaN();
    if (text == "inf") return std::numeric_limits<float>::infinity();
    if (text == "-inf") return -std::numeric_limits<float>::infinity();
    return static_cast<float>(words.Number(index));
}

// Takes key, kind and value, as in `set volume float nan`. Each known kind returns at once, so the
// Fail at the end is reached only by an unknown kind.
void Set(Driver&, const Words& words, Json&) {
    const std::string& kind = words[2];
    if (kind == "int") return Prefs::SetInt(words[1], ToInt(words.Number(3)));
    if (kind == "float") return Prefs::SetFloat(words[1], StoredFloat(words, 3));
    if (kind == "text") return Prefs::SetString(words[1], words[3]);
    Fail("expected int, float or text, not \"{}\"", kind);
}

// Four words or more mean a comparison, as in `expect gold >= 5`, whose operator stands at index
// 2. Three words mean equality, and how that is judged depends on the stored type.
bool Meets(const Json& value, const Words& words) {
    if (words.size() > 3) {
        // The type is tested first because get<double> throws on a text. A text or an absent key
        // therefore just fails the comparison.
        return value.is_number() && words.Compares(value.get<double>(), 2);
    }
    // The word `null` is met only by an absent key, and an absent key meets nothing else.
    if (value.is_null() || words[2] == "null") return value.is_null() && words[2] == "null";
    if (value.is_string()) return value == words[2];
    // The expected number is narrowed to float before comparing. A stored 0.1f widens to about
    // 0.100000001, which would not equal the double 0.1. A stored NaN equals no number.
    if (value.is_number_float()) return value.get<float>() == static_cast<float>(words.Number(2));
    return value.get<double>() == words.Number(2);
}

void Expect(Driver&, const Words& words, Json&) {
    const Json value = Stored(words[1]);
    if (!Meets(value, words)) Fail("\"{}\" is {}", words[1], DumpJson(value));
}

void Include(Driver& driver, const Words& words, Json&) {
    // canonical() drops a trailing slash, with which parent_path() would give the content folder
    // itself instead of the folder above it. It throws if the content folder does not exist.
    const std::filesystem::path journeys =
        std::filesystem::canonical(Engine::ContentDir()).parent_path() / "tests/journeys";
    std::ifstream file(journeys / words[1]);
    if (!file) Fail("there is no script \"{}\"", words[1]);
    std::ostringstream script;
    script << file.rdbuf();
    // The view points into the stream's own buffer, so `script` has to live until Play returns.
    driver.Play(script.view());
}

void Call(Driver& driver, const Words& words, Json&) {
    driver.host.Running();
    const Json call = words[1];
    // Names in the call are looked up from the top scene, and the call is made at once. The frames
    // afterwards let its effects happen before the next command.
    Source(call, {.origin = "call", .scope = &Scenes::Top()}).As<WiredCall>()();
    driver.RunFrames();
}

void LoadScene(Driver& driver, const Words& words, Json&) {
    driver.host.Running();
    Scenes::LoadNow(words[1]);
    driver.RunFrames();
}

void Spawn(Driver& driver, const Words& words, Json&) {
    driver.host.Running();
    Instantiate(Resources::Require(words[1]));
    driver.RunFrames();
}

// The ad network as a player may meet it: working, failing to show, or out of reach.
void Ads(Driver&, const Words& words, Json&) {
    const std::string& mode = words[1];
    if (mode != "ok" && mode != "fail" && mode != "offline")
        Fail("expected ok, fail or offline, not \"{}\"", mode);
    // Each mode sets both switches, so modes replace one another: `fail` after `offline` also ends
    // the offline state.
    PlaceholderAdNetwork::Instance().failsToDisplay = mode == "fail";
    Device::OverrideReachability(mode == "offline" ? std::optional(false) : std::nullopt);
}

// What the frames that took in answers cost: `replies watch URL` follows the requests under an address,
// `replies` answers, and `replies reset` counts afresh.
void Replies(Driver& driver, const Words& words, Json& answer) {
    constexpr double kMillisecondsPerSecond = 1000;
    if (words.size() > 1 && words[1] == "watch") return driver.WatchReplies(words[2]);
    // The figures are written before the reset below, so `replies reset` still answers what was
    // counted up to then. A longest frame of 0.016 seconds is answered as 16.
    answer["frames"] = driver.replyFrames.count;
    answer["longestMs"] = driver.replyFrames.longest * kMillisecondsPerSecond;
    if (words.size() > 1) {
        if (words[1] != "reset") Fail("expected watch or reset, not \"{}\"", words[1]);
        driver.replyFrames = {};
    }
}

// The initializer runs while static objects are set up, which enters the commands without a call
// from elsewhere. The bool exists only to give that call a place.
const bool kRegistered = Driver::Register({
    {"get", Get},
    {"set", Set},
    {"expect", Expect},
    {"include", Include},
    {"call", Call},
    {"scene", LoadScene},
    {"spawn", Spawn},
    {"ads", Ads},
    {"replies", Replies},
    {"wait", [](Driver& driver, const Words& words, Json&) { driver.RunFor(words.Number(1)); }},
    {"clock", [](Driver&, const Words& words, Json&) { Clock::Advance(words.Number(1)); }},
    {"pause", [](Driver& driver, const Words&, Json&) { driver.host.Running().SetPaused(true); }},
    {"resume", [](Driver& driver, const Words&, Json&) { driver.host.Running().SetPaused(false); }},
    {"restart", [](Driver& driver, const Words&, Json&) { driver.host.Restart(); }},
    {"settings", [](Driver&, const Words& words, Json&) { Settings::Override(words[1]); }},
});

}  // namespace
}  // namespace qm
