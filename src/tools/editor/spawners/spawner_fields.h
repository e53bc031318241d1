// The bullet-spawner editor's form, as a table: one row for each setting of a gun that a designer types or
// ticks, the sub-panel that holds it, and the member of the live gun that it writes.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "battle/player/guns/bullet_spawner.h"

namespace qm::spawner_form {

enum class Kind { Decimal, Integer, Toggle };

// The sub-panels of the form. The general one is for every bullet but shells; the move panels are for one
// move type each.
enum class Panel { Bullet, Laser, Shell, FindTarget, SlowFast, Boomerang, Ziczac };

// The most bullets that a gun may fire at once, in a fan or in volleys; the busiest guns of the stages fire 60.
inline constexpr int kMostAtOnce = 200;
inline constexpr int kPanelCount = 7;

struct Field {
    std::string_view name;  // The control's name; also the field of the stage record.
    Kind kind;
    Panel panel;
    std::variant<float BulletSpawner::*, int BulletSpawner::*, bool BulletSpawner::*> member;
    // The most that a count of bullets fired at once may be: a typed slip of a few noughts would stall the
    // game in the next burst. Zero for a field without a bound.
    int most = 0;
};

std::span<const Field> Fields();
const Field* Find(std::string_view name);

// What the control shows: numbers to seven significant digits, toggles "True" or "False".
std::string Text(const BulletSpawner& gun, const Field& field);
bool IsOn(const BulletSpawner& gun, const Field& field);
// Writes a typed text into the gun. False, with the gun unchanged, when it does not read as the field's kind.
bool Write(BulletSpawner& gun, const Field& field, std::string_view text);
void SetToggle(BulletSpawner& gun, const Field& field, bool on);

// The move panel of a move type, if it has one.
std::optional<Panel> MovePanel(BulletMoveType type);

// The sub-panels that the form shows for a bullet and a move type.
std::array<bool, kPanelCount> VisiblePanels(bool laser, bool shell, BulletMoveType type);

// Applies a preset to a gun as a stage does, with no difficulty adjustment, and keeps the gun's values for
// the move types other than the preset's own; a laser preset brings no move values at all.
void ApplyPreset(BulletSpawner& gun, const BulletSpawnerData& preset, bool laser);

}  // namespace qm::spawner_form
