/*
 * Tells which texts a player can read, where buttons can be tapped and which texts are badly laid
 * out. All of it starts from ShownNodes, and the order of that list matters: a blocker hides texts
 * that come before it, not those after. Buttons asks the hit test and InputRouter::PressTarget,
 * the same rule that real touches follow, so a point it gives is one where a touch would press
 * that node.
 */
#include "engine/ui/probe.h"

#include "engine/base/strings.h"
#include "engine/render/screen.h"
#include "engine/ui/control.h"
#include "engine/ui/group.h"
#include "engine/ui/input_router.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace qm::Probe {
namespace {

constexpr float kFaintest = 0.02f;
constexpr float kSmallestLegibleSize = 18;
constexpr float kTolerance = 2;
// The share of a line's height above and below its letters.
constexpr float kLeading = 0.25f;

// Where to try a tap, in fractions of what shows of a node.
constexpr float kTapPoints[][2] = {{0.5f, 0.5f},   {0.5f, 0.15f},  {0.5f, 0.85f},
                                   {0.15f, 0.5f},  {0.85f, 0.5f},  {0.04f, 0.04f},
                                   {0.96f, 0.04f}, {0.04f, 0.96f}, {0.96f, 0.96f}};

Rect VisiblePart(const ShownNode& shown) {
    return shown.clip.Intersection(shown.bounds.Transformed(shown.node->WorldMatrix()));
}

Ref<Text> ReadableText(const ShownNode& shown) {
    const Ref<Text> text = shown.node->Get<Text>();
    // Opacities multiply, so 0.1 on the node and 0.1 on the text give 0.01, too faint to count.
    const bool readable = text && text->IsLive() && shown.opacity * text->alpha() > kFaintest;
    return readable && !IsBlank(text->PlainText()) ? text : nullptr;
}

// The texts that no blocker lies over; with `throughVeils`, only opaque ones count.
std::vector<ShownNode> UncoveredTexts(bool throughVeils) {
    std::vector<ShownNode> texts;
    for (const ShownNode& shown : ShownNodes()) {
        const Ref<Blocker> blocker = shown.node->Get<Blocker>();
        if (blocker && blocker->IsLive() && (!throughVeils || (blocker->opaque && shown.opacity >= 1))) {
            // A text counts as covered when the centre of its visible part is; one that is covered
            // just at an edge stays.
            std::erase_if(texts,
                          [&](const ShownNode& text) { return shown.Contains(VisiblePart(text).center()); });
        }
        // Comes after the blocker's turn, so a text on the blocker's own node stays.
        if (ReadableText(shown) && !VisiblePart(shown).empty()) texts.push_back(shown);
    }
    return texts;
}

std::string TextOn(Node& control, const std::vector<ShownNode>& all) {
    std::vector<std::string> parts;
    for (const ShownNode& shown : all) {
        if (shown.node != &control && !shown.node->IsUnder(&control)) continue;
        if (const Ref<Text> text = ReadableText(shown)) parts.push_back(text->PlainText());
    }
    return Join(parts, " ");
}

std::string Describe(const Node& node) {
    const Ref<Node> parent = node.Parent();
    return fmt::format("{}/{} \"{}\"", parent ? parent->name : "", node.name, node.Get<Text>()->PlainText());
}

// Where the letters of a text are, in screen space.
Rect Ink(const ShownNode& shown, const TextStyle& style, const TextMetrics& metrics) {
    // Halving maps the enums' 0, 1 and 2 to 0, 0.5 and 1; the vertical one is reversed because y
    // points up.
    const Vec2 align(static_cast<int>(style.align) / 2.0f, 1 - static_cast<int>(style.vAlign) / 2.0f);
    const Vec2 corner = shown.bounds.min + (shown.bounds.size() - metrics.size) * align;
    // At a font size of 20, 5 is taken off above and below, so lines set closely are not taken to
    // overlap.
    const Vec2 blank(kTolerance, metrics.fontSize * kLeading);
    return Rect{corner + blank, corner + metrics.size - blank}.Transformed(shown.node->WorldMatrix());
}

}  // namespace

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const ShownNode& shown : UncoveredTexts(true)) texts.push_back(shown.node->Get<Text>()->PlainText());
    return texts;
}

std::vector<Target> Buttons() {
    const std::vector<ShownNode> all = ShownNodes();
    std::vector<Target> targets;
    for (const ShownNode& shown : all) {
        if (!shown.takesTouches || InputRouter::PressTarget(shown.node) != shown.node) continue;
        const Ref<Control> control = shown.node->Get<Control>();
        const Rect visible = VisiblePart(shown);
        // A node without a Control, having just a pointer handler, still counts.
        if ((control && !control->interactable()) || visible.empty()) continue;
        // Something may lie over the middle, so further points are tried until one leads to this
        // node; the first that does becomes its single target.
        for (const auto& [x, y] : kTapPoints) {
            const Vec2 point = visible.At({x, y});
            if (InputRouter::PressTarget(HitTest(all, point)) != shown.node) continue;
            targets.push_back({shown.node, shown.node->name, TextOn(*shown.node, all), point});
            break;
        }
    }
    return targets;
}

std::vector<std::string> TextProblems() {
    std::vector<std::string> problems;
    std::vector<std::pair<const Node*, Rect>> inked;
    const Rect screen{{0, 0}, Screen::size()};
    // Texts under a see-through veil are left out here, so they are not reported as overlapping
    // those of a window above it.
    for (const ShownNode& shown : UncoveredTexts(false)) {
        const auto report = [&](std::string_view what) {
            problems.push_back(Describe(*shown.node) + " " += what);
        };
        const Ref<Text> text = shown.node->Get<Text>();
        TextStyle style = text->Style();
        // With the ellipsis on, a shortened text could seem to fit.
        style.ellipsis = false;
        const Vec2 box = shown.bounds.size();
        const TextMetrics metrics = MeasureText(text->ShownText(), style, box);
        if (metrics.size.x > box.x + kTolerance || metrics.size.y > box.y + kTolerance) {
            report("does not fit its rectangle");
            // Leaves the text out of `inked`, so it is not reported for overlaps as well.
            continue;
        }
        // A text set at 14 may not fall below 14, while one set at 30 may go down to 18.
        if (metrics.fontSize < std::min(style.size, kSmallestLegibleSize))
            report("has shrunk beyond reading");

        const Rect ink = Ink(shown, style, metrics);
        // What scrolls, as a map as large as the screen does, is meant to run past its view.
        const bool masked = shown.clip.size() != screen.size() || shown.node->GetInParents<ScrollView>();
        if (!masked && !(screen.Contains(ink.min) && screen.Contains(ink.max))) report("runs off the screen");
        // `inked` holds the earlier texts, so a pair is reported once, under the later one.
        for (const auto& [other, otherInk] : inked) {
            if (!ink.Intersection(shown.clip).Intersection(otherInk).empty())
                report("overlaps " + Describe(*other));
        }
        inked.emplace_back(shown.node, ink.Intersection(shown.clip));
    }
    return problems;
}

}  // namespace qm::Probe
