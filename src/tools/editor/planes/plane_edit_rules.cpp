/*
 * Turns a stage entry into the texts of the plane form and back, and works out the stat-set
 * labels, the preview colours and the merging of presets. One table, NumberFields, drives both
 * directions, so a text is matched to its field by position alone. The functions hand back new
 * values and leave the entries passed to them as they were.
 */
#include "tools/editor/planes/plane_edit_rules.h"

#include "engine/base/format.h"
#include "tools/editor/widgets/number_fields.h"

namespace qm::plane_edit {

namespace {
namespace Numbers = EditorNumbers;
constexpr Color kStartGreen{0, 1, 0, 1};
constexpr Color kEndRed{1, 0, 0, 1};
}  // namespace

// Set index 0 reads "Set 1" and stands at list position 1: a count of 2 gives Default, Set 1, Set
// 2, and a count of 0 leaves Default alone.
std::vector<std::string> StatSetLabels(int count) {
    std::vector<std::string> labels{"Default"};
    for (int i = 1; i <= count; ++i) labels.push_back(Format("Set {0}", i));
    return labels;
}

// There is one segment fewer than there are waypoints: four give green, white, red, three give
// green and red, and two give a single white one. With one waypoint or none the list is empty.
std::vector<Color> PathSegmentColours(int waypointCount) {
    std::vector<Color> colours;
    const int segments = waypointCount - 1;
    for (int i = 0; i < segments; ++i) {
        if (segments == 1) {
            colours.push_back(kWhite);
        } else if (i == 0) {
            colours.push_back(kStartGreen);
        } else if (i == segments - 1) {
            colours.push_back(kEndRed);
        } else {
            colours.push_back(kWhite);
        }
    }
    return colours;
}

// A field added here is shown by TextsOf and read by ReadTexts with no change to either. A double
// carries both kinds, since it holds an int exactly.
const std::vector<NumberField>& NumberFields() {
    static const std::vector<NumberField> fields{
        {"Time", false, [](const StageEnemy& p) -> double { return p.time; },
         [](StageEnemy& p, double v) { p.time = static_cast<float>(v); }},
        {"Coin", true, [](const StageEnemy& p) -> double { return p.coin; },
         [](StageEnemy& p, double v) { p.coin = static_cast<int>(v); }},
        {"OffsetX", false, [](const StageEnemy& p) -> double { return p.offset.x; },
         [](StageEnemy& p, double v) { p.offset.x = static_cast<float>(v); }},
        {"OffsetY", false, [](const StageEnemy& p) -> double { return p.offset.y; },
         [](StageEnemy& p, double v) { p.offset.y = static_cast<float>(v); }},
        {"Layer", true, [](const StageEnemy& p) -> double { return p.layer; },
         [](StageEnemy& p, double v) { p.layer = static_cast<int>(v); }},
    };
    return fields;
}

std::vector<std::string> TextsOf(const StageEnemy& entry) {
    std::vector<std::string> texts;
    for (const NumberField& field : NumberFields()) {
        const double value = field.get(entry);
        texts.push_back(field.whole ? Numbers::Show(static_cast<int>(value)) : Numbers::Show(static_cast<float>(value)));
    }
    return texts;
}

std::optional<StageEnemy> ReadTexts(const std::vector<std::string>& texts, const StageEnemy& entry) {
    if (texts.size() != NumberFields().size()) return std::nullopt;
    // Values go into a copy, so when the fourth text does not read, the three already set are
    // dropped with it.
    StageEnemy read = entry;
    for (size_t i = 0; i < texts.size(); ++i) {
        const NumberField& field = NumberFields()[i];
        std::optional<double> value;
        if (field.whole) {
            if (const std::optional<int> whole = Numbers::ReadInt(texts[i])) value = *whole;
        } else if (const std::optional<float> decimal = Numbers::ReadFloat(texts[i])) {
            value = *decimal;
        }
        if (!value) return std::nullopt;
        field.set(read, *value);
    }
    return read;
}

StageEnemy MergePreset(const StageEnemy& preset, const StageEnemy& entry, bool everything) {
    StageEnemy merged = preset.DeepClone();
    if (everything) return merged;
    // From here the entry's own values go over the clone. A field that is not named here comes
    // from the preset, so a new field of StageEnemy does too unless it is added to this list.
    merged.SetIndex = entry.SetIndex;
    merged.path = entry.path;
    merged.offset = entry.offset;
    merged.time = entry.time;
    merged.coin = entry.coin;
    merged.item = entry.item;
    merged.layer = entry.layer;
    return merged;
}

}  // namespace qm::plane_edit
