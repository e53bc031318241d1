// The plane edit panel's rules, apart from the live template that it shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/stage/stage_wave.h"
#include "engine/base/color.h"

namespace qm::plane_edit {

// The stat-set list of an enemy that the difficulty gives `count` sets: "Default" (the base set), then one
// entry for each set.
std::vector<std::string> StatSetLabels(int count);
// The list position of a set index, and back.
inline int StatSetPosition(int setIndex) { return setIndex < 0 ? 0 : setIndex + 1; }
inline int SetIndexAt(int position) { return position - 1; }

// The colour of each segment of a path preview: green where it starts, red where it ends.
std::vector<Color> PathSegmentColours(int waypointCount);

// A number field of the plane form: the node that holds it, and the field of the entry that it shows.
struct NumberField {
    const char* name;
    bool whole;  // An integer, or else a decimal.
    double (*get)(const StageEnemy&);
    void (*set)(StageEnemy&, double);
};
// The form's number fields, in the order of the form: time, coin, offset x and y, layer.
const std::vector<NumberField>& NumberFields();

// The texts that show an entry, one for each number field.
std::vector<std::string> TextsOf(const StageEnemy& entry);

// Reads the typed texts, one for each number field, into an entry, keeping the rest. Empty, and the entry
// untouched, when any field does not read.
std::optional<StageEnemy> ReadTexts(const std::vector<std::string>& texts, const StageEnemy& entry);

// What loading a preset into an entry gives. Without `everything`, the preset brings its template and its
// guns, and the entry keeps its place, timing, reward and stats.
StageEnemy MergePreset(const StageEnemy& preset, const StageEnemy& entry, bool everything);

}  // namespace qm::plane_edit
