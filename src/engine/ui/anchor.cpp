/*
 * Reads anchors and edges from the forms that content may use, choosing by the shape of the
 * source: a text, a list of four numbers, or whatever reads as a Vec2.
 */
#include "engine/ui/anchor.h"

#include "engine/assets/fields.h"

namespace qm {
namespace {

struct NamedAnchor {
    std::string_view name;
    float left, bottom, right, top;
};

// clang-format off
constexpr NamedAnchor kAnchors[] = {
    {"top-left", 0, 1, 0, 1},       {"top", 0.5f, 1, 0.5f, 1},          {"top-right", 1, 1, 1, 1},
    {"left", 0, 0.5f, 0, 0.5f},     {"center", 0.5f, 0.5f, 0.5f, 0.5f}, {"right", 1, 0.5f, 1, 0.5f},
    {"bottom-left", 0, 0, 0, 0},    {"bottom", 0.5f, 0, 0.5f, 0},       {"bottom-right", 1, 0, 1, 0},
    {"top-stretch", 0, 1, 1, 1},    {"middle-stretch", 0, 0.5f, 1, 0.5f}, {"bottom-stretch", 0, 0, 1, 0},
    {"left-stretch", 0, 0, 0, 1},   {"center-stretch", 0.5f, 0, 0.5f, 1}, {"right-stretch", 1, 0, 1, 1},
    {"fill", 0, 0, 1, 1},
};
// clang-format on

Anchor AnchorNamed(const Source& source) {
    for (const NamedAnchor& named : kAnchors) {
        if (named.name != source.Text()) continue;
        const Vec2 min(named.left, named.bottom), max(named.right, named.top);
        // The alignment is the middle of the anchor: "top-left" aligns at (0, 1), "top-stretch" at
        // (0.5, 1).
        return {min, max, (min + max) / 2.0f};
    }
    source.Reject("there is no such anchor");
}

bool HasFourNumbers(const Source& source) {
    return source.IsList() && source.ListSize() == 4;
}

}  // namespace

// Only a name sets `align` to match. Numbers leave it at the default middle, so [0, 1] puts the
// rectangle's centre on the parent's top left corner, where "top-left" puts its corner there.
void Anchor::Read(const Source& source) {
    if (source.IsText()) {
        *this = AnchorNamed(source);
    } else if (HasFourNumbers(source)) {
        const auto [left, bottom, right, top] = source.As<std::array<float, 4>>();
        *this = {{left, bottom}, {right, top}};
    } else {
        const Vec2 point = source.As<Vec2>();
        *this = {point, point};
    }
}

void Edges::Read(const Source& source) {
    if (HasFourNumbers(source)) {
        // The order here is left, top, right, bottom, unlike the anchor's left, bottom, right,
        // top.
        const auto [left, top, right, bottom] = source.As<std::array<float, 4>>();
        *this = {{left, bottom}, {right, top}};
    } else {
        low = high = source.As<Vec2>();
    }
}

}  // namespace qm
