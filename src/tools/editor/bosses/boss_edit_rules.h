// The boss editor's arithmetic: a boss's guns and spawners are taken phase by phase, gun by gun, the order
// in which an entry stores their records.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/stage/stage_wave.h"
#include "engine/base/color.h"

namespace qm::boss_edit {

// The entry's spawner records, completed so that every spawner of the boss has one: the records that are
// there stay, and each missing place takes the snapshot of its spawner. A list that is long enough is kept
// as it is (the same list).
SharedList<std::shared_ptr<BulletSpawnerData>> CompletePatterns(
    const SharedList<std::shared_ptr<BulletSpawnerData>>& records,
    std::span<const std::shared_ptr<BulletSpawnerData>> snapshots);

// A gun's share of the boss's health as its row shows it: a whole percentage, halves away from zero.
std::string ShareText(float hpLevel);
// The share that a typed percentage stands for; empty for nonsense.
std::optional<float> ShareFromText(std::string_view text);

// The boss's attack: each spawner's damage level times the set's damage.
float SumAttack(std::span<const float> damageLevels, int dam);
// The boss's health: each gun's share times the set's health.
float SumHealth(std::span<const float> hpLevels, int hp);

// The colour that marks the chosen gun's row.
inline constexpr Color kChosenGun{124 / 255.f, 207 / 255.f, 154 / 255.f, 225 / 255.f};

}  // namespace qm::boss_edit
