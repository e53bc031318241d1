// The commands that look at the screen and touch it.

#include <cctype>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/render/screen.h"
#include "engine/render/screenshot.h"
#include "engine/render/world_bar.h"
#include "engine/text/localization.h"
#include "engine/text/markup.h"
#include "engine/ui/probe.h"
#include "engine/ui/slider.h"
#include "playtest/driver.h"

namespace qm {
namespace {

constexpr double kDefaultTimeout = 60;

// "Buy" is a node of that name, and "Card3/Buy" one that lies somewhere under a "Card3".
bool IsNamed(Ref<Node> node, std::string_view path) {
    std::vector<std::string> steps = Split(path, '/');
    if (node->name != steps.back()) return false;
    for (; node && !steps.empty(); node = node->Parent()) {
        if (node->name == steps.back()) steps.pop_back();
    }
    return steps.empty();
}

// A button that a tap would reach, by its node's name or else by its text. "Cell#3" is the third such.
std::optional<Probe::Target> FindButton(std::string_view name) {
    int nth = 1;
    if (const size_t hash = name.rfind('#'); hash != name.npos && ParseInt(name.substr(hash + 1))) {
        nth = *ParseInt(name.substr(hash + 1));
        name = name.substr(0, hash);
    }
    const std::vector<Probe::Target> buttons = Probe::Buttons();
    for (const bool byText : {false, true}) {
        int left = nth;
        for (const Probe::Target& button : buttons) {
            const bool matches = byText ? EqualsIgnoreCase(button.text, name) : IsNamed(button.node, name);
            if (matches && --left == 0) return button;
        }
    }
    return std::nullopt;
}

bool Shows(std::string_view kind, const std::string& what) {
    if (kind == "scene") return Scenes::ActiveName() == what;
    if (kind == "node") return static_cast<bool>(Scenes::FindByName(what));
    if (kind == "button") return FindButton(what).has_value();
    if (kind != "text") Fail("expected scene, node, button or text, not \"{}\"", kind);
    return std::ranges::any_of(
        Probe::Texts(), [&](const std::string& text) { return Contains(ToLower(text), ToLower(what)); });
}

std::string Surroundings() {
    return fmt::format("the scene \"{}\" shows [{}] with the buttons [{}]", Scenes::ActiveName(),
                       Join(Probe::Texts(), " | "),
                       Join(Probe::Buttons(), ", ", [](const Probe::Target& button) { return button.name; }));
}

Vec2 PointAt(const Words& words, int index) {
    return Screen::FromPixels(Vec2(words.Number(index), words.Number(index + 1)));
}

void WaitUntil(Driver& driver, const Words& words, Json& answer) {
    const bool gone = words[1] == "no";
    const std::string& kind = words[1 + gone];
    const std::string& what = words[2 + gone];
    const double start = Time::RealNow();
    if (!driver.RunUntil([&] { return Shows(kind, what) != gone; },
                         words.Number(3 + gone, kDefaultTimeout))) {
        Fail("the {} \"{}\" {}; {}", kind, what, gone ? "stayed" : "did not show", Surroundings());
    }
    answer["seconds"] = Time::RealNow() - start;
}

// "gauge Boss/Health < 1": the share of its maximum that a shown gauge holds, in the world or on a panel.
void Gauge(Driver&, const Words& words, Json& answer) {
    const Ref<Node> node = Scenes::FindByName(words[1]);
    if (!node) Fail("the node \"{}\" is not shown; {}", words[1], Surroundings());
    double share = 0;
    if (const Ref<WorldBar> bar = node->Get<WorldBar>()) {
        share = Ratio(bar->value(), bar->maxValue());
        answer["layers"] = bar->layersLeft();
    } else if (const Ref<Slider> slider = node->Get<Slider>()) {
        share = slider->normalizedValue();
    } else {
        Fail("\"{}\" is no gauge", words[1]);
    }
    answer["share"] = share;
    if (words.size() > 2 && !words.Compares(share, 2))
        Fail("\"{}\" holds {} of its maximum", words[1], share);
}

void DescribeScreen(Driver&, const Words&, Json& answer) {
    answer["scene"] = Scenes::ActiveName();
    answer["texts"] = Probe::Texts();
    answer["buttons"] = Json::array();
    for (const Probe::Target& button : Probe::Buttons()) {
        const Vec2 pixel = Screen::ToPixels(button.point);
        answer["buttons"].push_back({{"name", button.name},
                                     {"text", button.text},
                                     {"x", RoundToInt(pixel.x)},
                                     {"y", RoundToInt(pixel.y)}});
    }
}

void Tap(Driver& driver, const Words& words, Json&) {
    driver.host.Running();
    if (words.size() > 2) return driver.Tap(PointAt(words, 1));
    const std::optional<Probe::Target> button = FindButton(words[1]);
    if (!button) Fail("no tap would reach \"{}\"; {}", words[1], Surroundings());
    driver.Tap(button->point);
}

// What a player does: wait for the button to come to rest, tap it, and let the screen answer.
void Press(Driver& driver, const Words& words, Json&) {
    constexpr double kSettleSeconds = 0.5;
    std::optional<Vec2> seenAt;
    const auto isAtRest = [&] {
        const std::optional<Probe::Target> button = FindButton(words[1]);
        const std::optional<Vec2> before =
            std::exchange(seenAt, button ? std::optional(button->point) : std::nullopt);
        constexpr float kRestingDrift = 4;
        return before && seenAt && Distance(*before, *seenAt) < kRestingDrift;
    };
    if (!driver.RunUntil(isAtRest, words.Number(2, kDefaultTimeout))) {
        Fail("no tap would reach \"{}\"; {}", words[1], Surroundings());
    }
    driver.Tap(*seenAt);
    driver.RunFor(kSettleSeconds);
}

void Drag(Driver& driver, const Words& words, Json&) {
    driver.Drag(PointAt(words, 1), PointAt(words, 3), words.Number(5));
}

void PressKey(Driver& driver, Key key) {
    driver.host.Running();
    Input::QueueKey(key);
    driver.RunFrames();
}

void Back(Driver& driver, const Words&, Json&) {
    PressKey(driver, Key::Back);
}

void NamedKey(Driver& driver, const Words& words, Json&) {
    const OrderedMap<std::string_view, Key> keys = {
        {"enter", Key::Enter}, {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"left", Key::Left},
        {"right", Key::Right}, {"home", Key::Home},           {"end", Key::End}};
    for (int times = ToInt(words.Number(2, 1)); times > 0; --times) PressKey(driver, keys.at(words[1]));
}

void Type(Driver& driver, const Words& words, Json&) {
    driver.host.Running();
    Input::QueueText(words[1]);
    driver.RunFrames();
}

void Shot(Driver& driver, const Words& words, Json&) {
    driver.host.Running();
    SaveScreenshot(words[1]);
}

// `draw N` draws every Nth frame as the window would, and `draw 0` stops.
void Draw(Driver& driver, const Words& words, Json&) {
    driver.drawEvery = std::max(0, ToInt(words.Number(1)));
}

// The textures that drawing holds, the largest sheets first; sizes in megabytes.
void Textures(Driver&, const Words&, Json& answer) {
    std::map<std::string, std::pair<int, double>> byLabel;
    double total = 0;
    for (const RenderDevice::Held& held : OffscreenTextures()) {
        const double megabytes = static_cast<double>(held.bytes) / (1 << 20);
        auto& [count, sum] = byLabel[held.label];
        ++count;
        sum += megabytes;
        total += megabytes;
    }
    std::vector<std::tuple<double, int, std::string>> sorted;
    for (const auto& [label, use] : byLabel) sorted.emplace_back(use.second, use.first, label);
    std::sort(sorted.rbegin(), sorted.rend());
    answer["megabytes"] = total;
    Json& sheets = answer["sheets"] = Json::array();
    for (const auto& [megabytes, count, label] : sorted) sheets.push_back({label, count, megabytes});
}

void CheckLegible(Driver&, const Words&, Json&) {
    const std::vector<std::string> problems = Probe::TextProblems();
    if (!problems.empty()) Fail("{}", Join(problems, "; "));
}

// The words of Latin letters in a text that are written in English's letters alone, in small letters;
// placeholders and tags are no words, and "Schieß" or "Đi" holds none.
std::set<std::string> EnglishLookingWords(std::string_view text) {
    const auto isLatin = [](char32_t c) {
        return (c < 0x80 && std::isalpha(static_cast<int>(c))) ||
               (c >= 0xC0 && c < 0x250 && c != 0xD7 && c != 0xF7) || (c >= 0x1E00 && c < 0x1F00);
    };
    std::set<std::string> words;
    std::u32string word;
    bool placeholder = false;
    for (const char32_t c : ToUtf32(StripMarkup(text) + ' ')) {
        placeholder = c == U'{' || (placeholder && c != U'}');
        if (!placeholder && isLatin(c)) {
            word += c;
            continue;
        }
        if (word.size() >= 2 && std::ranges::all_of(word, [](char32_t letter) { return letter < 0x80; }))
            words.insert(ToLower(ToUtf8(word)));
        word.clear();
    }
    return words;
}

std::set<std::string> WordsOfLanguage(std::string_view code) {
    std::set<std::string> words;
    for (const auto& [term, text] : Localization::ReadTerms(Engine::ContentDir() / "text" / code))
        words.merge(EnglishLookingWords(text));
    return words;
}

// `translated [WORD...]` fails where a text on the screen holds an English word that the player's language
// never uses, as a text that the code writes in English would. The WORDs are allowed: words the game writes
// the same in every language by design.
void CheckTranslated(Driver&, const Words& words, Json&) {
    const std::string_view code = Localization::CurrentLanguage().code;
    if (code == "en") Fail("the game speaks English; pick another language first");
    const std::set<std::string> english = WordsOfLanguage("en");
    std::set<std::string> local = WordsOfLanguage(code);
    for (int i = 1; i < words.size(); ++i) local.insert(ToLower(words[i]));
    // "100 DIAMOND" is as English as the "diamonds" of the English texts, and "Pilot" as German as "Piloten".
    const auto anyForm = [](const std::set<std::string>& known, const std::string& word) {
        return known.contains(word) || known.contains(word + 's') ||
               (word.ends_with('s') && known.contains(word.substr(0, word.size() - 1)));
    };
    const auto isEnglish = [&](const std::string& word) {
        return anyForm(english, word) && !anyForm(local, word);
    };
    std::vector<std::string> untranslated;
    for (const std::string& text : Probe::Texts()) {
        if (std::ranges::any_of(EnglishLookingWords(text), isEnglish))
            untranslated.push_back('"' + text + '"');
    }
    if (!untranslated.empty()) Fail("these stay English: {}", Join(untranslated, ", "));
}

// Mostly aims at buttons, or it would seldom get past the first screen.
void MonkeyAct(Driver& driver, RandomSource& random) {
    const auto anywhere = [&] {
        return Vec2(random.Float(0, Screen::width()), random.Float(0, Screen::height()));
    };
    std::vector<Probe::Target> buttons = Probe::Buttons();
    const int roll = random.Int(0, 100);
    if (roll < 65 && !buttons.empty()) {
        const Vec2 point = buttons[random.Int(0, Count(buttons))].point;
        driver.Tap(point);
        if (roll < 10) driver.Tap(point);
    } else if (roll < 75) {
        driver.Tap(anywhere());
    } else if (roll < 92) {
        const Vec2 from = anywhere();
        const Vec2 to = anywhere();
        driver.Drag(from, to, random.Float(0.05f, 0.8f));
    } else {
        PressKey(driver, Key::Back);
    }
    driver.RunFrames(random.Int(0, 40));
}

void Monkey(Driver& driver, const Words& words, Json&) {
    driver.host.Running();
    RandomSource random(Engine::Seed() * 1000003 + Time::Frame());
    for (const double end = Time::RealNow() + words.Number(1); Time::RealNow() < end;) {
        MonkeyAct(driver, random);
        Engine::RequestQuit(false);
    }
}

const bool kRegistered = Driver::Register({
    {"until", WaitUntil},
    {"ui", DescribeScreen},
    {"gauge", Gauge},
    {"tap", Tap},
    {"press", Press},
    {"drag", Drag},
    {"back", Back},
    {"key", NamedKey},
    {"type", Type},
    {"shot", Shot},
    {"draw", Draw},
    {"textures", Textures},
    {"legible", CheckLegible},
    {"translated", CheckTranslated},
    {"monkey", Monkey},
});

}  // namespace
}  // namespace qm
