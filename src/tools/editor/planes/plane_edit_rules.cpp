#include "tools/editor/planes/plane_edit_rules.h"

#include "engine/base/format.h"

namespace qm::plane_edit {

namespace {
constexpr Color kStartGreen{0, 1, 0, 1};
constexpr Color kEndRed{1, 0, 0, 1};
}  // namespace

std::vector<std::string> StatSetLabels(int count) {
    std::vector<std::string> labels{"Default"};
    for (int i = 1; i <= count; ++i) labels.push_back(Format("Set {0}", i));
    return labels;
}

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

EntryTexts TextsOf(const StageEnemy& entry) {
    return {ToText(entry.time), ToText(entry.coin), ToText(entry.offset.x), ToText(entry.offset.y),
            ToText(entry.layer)};
}

std::optional<StageEnemy> ReadTexts(const EntryTexts& texts, const StageEnemy& entry) {
    const std::optional<float> time = ParseFloat(texts.time);
    const std::optional<int> coin = ParseInt(texts.coin);
    const std::optional<float> x = ParseFloat(texts.offsetX);
    const std::optional<float> y = ParseFloat(texts.offsetY);
    const std::optional<int> layer = ParseInt(texts.layer);
    if (!time || !coin || !x || !y || !layer) return std::nullopt;
    StageEnemy read = entry;
    read.time = *time;
    read.coin = *coin;
    read.offset = {*x, *y};
    read.layer = *layer;
    return read;
}

StageEnemy MergePreset(const StageEnemy& preset, const StageEnemy& entry, bool everything) {
    StageEnemy merged = preset.DeepClone();
    if (everything) return merged;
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
