/*
 * Turns the names and numbers of a stage script into complete StageEnemy records. Reading comes
 * first: presets, enemies, bullets and paths are looked up at once, and an unknown name is
 * rejected at its place in the script. Expand then works out the place, time, stats and guns of a
 * group's enemies. It also writes to the caller's stat table, since the SetIndex of an enemy is a
 * position in a list there.
 */
#include "data/stage/script_group.h"

#include <algorithm>
#include <tuple>

#include "data/data_manager.h"
#include "data/stage/stage_path.h"
#include "data/stage/stage_presets.h"
#include "engine/assets/resources.h"

namespace qm::script {
namespace {

// Counts the steps of ApplyGun, not the presets. An object preset that builds on another takes two
// steps, one for the name and one for the body, so a gun given by name can rest on four such
// presets, with bodies at depths 1, 3, 5 and 7.
constexpr int kMaxPresetDepth = 8;

// What a gun does in whatever respect its preset is silent: the same as a gun that no stage touches.
constexpr BulletSpawnerData kPlainGun{
    .InUse = true,
    .fireMaxDeltaTime = 2,
    .fireMinDeltaTime = 1,
    .bulletLevel = 1,
    .bulletDeltaEuler = 10,
    .concurrentBullet = 1,
    .concurrentBulletDelta = 0.02f,
    .bulletMaxSpeed = 4,
    .bulletMinSpeed = 3,
    .rotationZDelta = 5,
    .bulletHP = 100,
    .bulletDamaLevel = 1,
    .destroyOnhit = true,
    .bulletSpeed = 5,
    .widthLaser = 0.5f,
    .durationlaser = 2,
    .deltaTimeHit = 0.3f,
    .timeWarn = 1,
    .flyTimeMax = 0.7f,
    .flyTimeMin = 0.3f,
    .damaPercent = 1,
    .findTime = -1,
    .distanceStopFind = 2,
    .stepSpeedSlowFast = 0.1f,
    .delayBeforeFaster = 1,
    .deltaEuler = 25,
    .deltaEulerMultiply = 1,
    .rotateSpeed = 1,
    .rangeZiczac = 1,
};

const StagePresets& Presets() {
    return *Resources::Require<StagePresets>(StagePresets::kPath);
}

Source PresetNamed(const OrderedMap<std::string, ScriptFragment>& presets, const Source& name) {
    const ScriptFragment* preset = presets.Find(name.Text());
    if (preset == nullptr) name.Reject(fmt::format("there is no preset \"{}\"", name.Text()));
    return preset->StandingAt(name);
}

int PositionOf(const std::vector<std::string>& names, const std::string& name, const Source& place) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) place.Reject(fmt::format("the database does not list \"{}\"", name));
    return static_cast<int>(found - names.begin());
}

// Later layers win: first the preset, then the object's own fields, then "bullet" and "pause",
// which overwrite bulletPrefabID and the two fire times even where those are given too.
void ApplyGun(BulletSpawnerData& gun, const Source& source, int depth) {
    if (depth > kMaxPresetDepth) source.Reject("the gun presets go round in a circle");
    if (source.IsText()) return ApplyGun(gun, PresetNamed(Presets().guns, source), depth + 1);

    if (source.Has("preset")) ApplyGun(gun, source.Member("preset"), depth + 1);
    source.IntoFields([&](Fields& fields) { gun.Describe(fields); }, {"preset", "bullet", "pause"});
    if (source.Has("bullet")) {
        const Source bullet = source.Member("bullet");
        gun.bulletPrefabID =
            PositionOf(DataManager::Instance().listsBullet.bulletLists, bullet.Text(), bullet);
    }
    if (source.Has("pause")) {
        const auto pause = source.Member("pause").As<Vec2>();
        gun.fireMinDeltaTime = pause[0];
        gun.fireMaxDeltaTime = pause[1];
    }
}

EnemyStatSet BaseStats(int id) {
    const StageDiff& base = Resources::Require<StageData>(StageData::kBaseEnemyPower)->diffs.at(0);
    return *base.StatSets.at(id)->Values.at(0);
}

}  // namespace

int EnemyId(const std::string& name, const Source& place) {
    return PositionOf(DataManager::Instance().enemyNames, name, place);
}

void Enemy::Read(const Source& source) {
    id = source.IsText() ? EnemyId(source.Text(), source) : source.Int();
    if (id < 0 || id >= Count(DataManager::Instance().enemyNames)) source.Reject("there is no such enemy");
}

void PathName::Read(const Source& source) {
    name = source.Text();
    if (!Resources::Exists(std::string(StagePath::kFolder) + name)) {
        source.Reject(fmt::format("there is no path \"{}\"", name));
    }
}

void Gun::Read(const Source& source) {
    // Starting afresh means that a gun read again inherits nothing from the one it replaces.
    data = kPlainGun;
    ApplyGun(data, source, 0);
    if (source.IsText()) preset = source.Text();
    if (source.Has("preset")) preset = source.Member("preset").Text();
}

void Group::Describe(Fields& fields) {
    fields.Add("enemy", enemy);
    fields.Add("path", path);
    fields.Add("gun", gun);
    fields.Add("count", count);
    fields.Add("shape", shape);
    fields.Add("spacing", spacing);
    fields.Add("offsets", offsets);
    fields.Add("offset", offset);
    fields.Add("delay", delay);
    fields.Add("interval", interval);
    fields.Add("mirror", mirror);
    fields.Add("link", link);
    fields.Add("hp", hp);
    fields.Add("dam", dam);
    fields.Add("speed", speed);
    fields.Add("coin", coin);
    fields.Add("item", item);
    fields.Add("layer", layer);
    fields.Add("bossGunHP", bossGunHP);
}

void Group::TakeFormation(const Source& source) {
    if (!source.Has("formation")) return;
    // Nothing of an earlier formation may show through.
    const Group plain;
    // Both ties must list the same members in the same order. After a ring of eight, a formation
    // that gives just a Row starts again from one enemy, while members such as path and delay
    // stay.
    std::tie(count, shape, spacing, offsets, interval, link) =
        std::tie(plain.count, plain.shape, plain.spacing, plain.offsets, plain.interval, plain.link);
    const Source name = source.Member("formation");
    PresetNamed(Presets().formations, name).IntoFields([&](Fields& fields) { Describe(fields); });
}

// The group's own members win over the formation: count 5 beside a formation of 3 gives 5, unless
// there are offsets, whose number Size uses instead.
void Group::Read(const Source& source) {
    TakeFormation(source);
    source.IntoFields([&](Fields& fields) { Describe(fields); }, {"formation"});
}

Vec2 Group::PlaceOf(int index) const {
    if (!offsets.empty()) return offsets[index];
    // Four enemies get -1.5, -0.5, 0.5 and 1.5, and five get -2 to 2, so even and odd counts are
    // both centred.
    const float fromMiddle = static_cast<float>(index) - static_cast<float>(count - 1) / 2;
    switch (shape) {
        case Shape::Trail: break;
        case Shape::Row: return {fromMiddle * spacing.x, 0};
        case Shape::Vee: return Vec2(fromMiddle, std::abs(fromMiddle)) * spacing;
        case Shape::Ring:
            // Four enemies stand at 90, 180, 270 and 360 degrees. Dividing by count - 1 would put
            // the last on top of the first.
            return Direction(90 + 360 * static_cast<float>(index) / static_cast<float>(count)) * spacing;
    }
    return {0, 0};
}

int Group::StatSetOf(int id, SerializableDictionaryIntEnemyStatSets& statSets) const {
    // Without an override the answer is -1 and the table stays untouched.
    if (!hp && !dam && !speed) return -1;
    // The base is loaded just when a value is missing: with hp alone given, dam and speed come
    // from it.
    const EnemyStatSet base = hp && dam && speed ? EnemyStatSet() : BaseStats(id);
    const EnemyStatSet wanted{dam.value_or(base.dam), hp.value_or(base.hp), speed.value_or(base.speed)};

    auto& sets = statSets[id]->Values;
    // An equal set is used again and a new one goes to the end, so indexes already handed out stay
    // right.
    for (int index = 0; index < Count(sets); ++index) {
        if (*sets[index] == wanted) return index;
    }
    sets.push_back(wanted.DeepClone());
    return Count(sets) - 1;
}

// Relies on the checks in Wave::Change: Cycled takes a remainder by the list's size, which must
// not be zero. Enemies A and B over five places give A, B, A, B, A.
std::vector<StageEnemy> Group::Expand(SerializableDictionaryIntEnemyStatSets& statSets) const {
    std::vector<StageEnemy> planes(Size());
    for (int index = 0; index < Count(planes); ++index) {
        StageEnemy& plane = planes[index];
        plane.ID = enemy.Cycled(index).id;
        plane.SetIndex = StatSetOf(plane.ID, statSets);
        plane.path = path.Cycled(index).name;
        plane.offset = offset + PlaceOf(index);
        plane.time = delay + interval * static_cast<float>(index);
        plane.coin = coin;
        plane.layer = layer;
        // Each gets records of its own, so that the editor changes one enemy at a time.
        for (const Gun& each : gun)
            plane.bulletSpawnerDatas.push_back(std::make_shared<BulletSpawnerData>(each.data));
        for (const float share : bossGunHP) plane.bossGunData.push_back({share});
    }
    if (!planes.empty()) planes.back().item = item;
    return planes;
}

// Needs `mirror` to be set. After an Expand with the same table this adds no stat sets, since
// StatSetOf finds the ones entered then.
std::vector<StageEnemy> Group::ExpandMirrored(SerializableDictionaryIntEnemyStatSets& statSets) const {
    std::vector<StageEnemy> planes = Expand(statSets);
    for (StageEnemy& plane : planes) {
        plane.path = mirror.value().name;
        plane.offset.x = -plane.offset.x;
        // The unflipped half already carries the item; otherwise the pair would carry two.
        plane.item = PowerUpType::None;
    }
    return planes;
}

}  // namespace qm::script
