/*
 * Walks a stage from its difficulties down to the guns of its enemies and puts values that are out
 * of range back within bounds. RepairStage starts a Mender, and the Mend functions hand it values
 * with their limits; it changes a value in place and writes a note where the value differed. At
 * objects lengthen the place in those notes as the walk goes deeper and restore it on the way out.
 * Limits that depend on loaded data come from a StageCatalogue. Within a difficulty the stat sets
 * come before the waves, because enemies are checked against them.
 */
#include "data/stage/stage_repair.h"

#include <cmath>

#include "core/util/ranges.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/stage/stage_data.h"
#include "data/stage/stage_path.h"
#include "engine/assets/resources.h"
#include "engine/base/enum.h"
#include "engine/base/format.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"

namespace qm {
namespace {

constexpr char kFallbackPath[] = "P1";

// Bounds of what play can use. A wave that waits longer than this, or an enemy that sits that far off the
// screen, is as good as a battle that never ends.
constexpr float kLongestWait = 600;   // Seconds.
constexpr float kFarthestOffset = 12;  // World units; the view is some 6 wide and 10 high.
constexpr float kSlowest = 0.05f;      // Units a second along a path; slower never arrives.
constexpr float kFastest = 200;
// Multipliers keep to the range from this to kGreatestFactor; the percents in MendAdjustments use
// the same pair, less one at the low end.
constexpr float kLeastFactor = 0.01f;
constexpr float kGreatestFactor = 1000;
constexpr float kShortestPause = 0.02f;  // Between two bursts of a gun: a fixed step.
// Also the most kills a KillTotal mission may ask for, see MendMissions.
constexpr int kMostCoins = 100'000;
constexpr int kMostBulletsInFan = 72;
constexpr int kMostVolleys = 60;
constexpr int kMostFinds = 1'000;
constexpr float kWidest = 10'000;  // Angles, distances and speeds of bullets.

// Keeps the notes of one stage, each under the place it was found.
class Mender {
public:
    std::vector<std::string> notes;
    // The stage's name followed by what the live At objects added, such as "Campaign3 Hard wave 2
    // enemy 0".
    std::string place;

    void Note(std::string_view what) { notes.push_back(place + ": " + std::string(what)); }

    // A finite value goes to the nearer bound, but infinity and NaN go to the fallback: a wave
    // time of 900 becomes 600, while an infinite one becomes 0. NaN equals nothing, so it does not
    // slip through the comparison that skips unchanged values. The fallback has to be finite and
    // within the bounds itself.
    void Bound(float& value, float low, float high, float fallback, std::string_view name) {
        const float mended = std::isfinite(value) ? Clamp(value, low, high) : fallback;
        if (mended == value) return;
        Changed(name, value, mended);
        value = mended;
    }
    void Bound(int& value, int low, int high, std::string_view name) {
        const int mended = Clamp(value, low, high);
        if (mended == value) return;
        Changed(name, value, mended);
        value = mended;
    }
    // An enum can hold a number that belongs to none of its members, so the value is looked up in
    // the enum's table. The note shows both values as numbers, since the old one has no name.
    template <NamedEnum E>
    void Known(E& value, E fallback, std::string_view name) {
        if (IsMember(value)) return;
        Changed(name, static_cast<int>(value), static_cast<int>(fallback));
        value = fallback;
    }
    // An id names a template and has no nearest neighbour, so it is not clamped: with 40
    // templates, 57 becomes 0 and not 39.
    void Id(int& id, int count, std::string_view name) {
        if (id >= 0 && id < count) return;
        Changed(name, id, 0);
        id = 0;
    }

private:
    // Call this before assigning, or the note would show the new value twice.
    template <class T>
    void Changed(std::string_view name, T from, T to) {
        Note(fmt::format("{} {} became {}", name, from, to));
    }

    template <NamedEnum E>
    static bool IsMember(E value) {
        for (const EnumTable::Member& member : TableOf(value).members) {
            if (member.value == static_cast<int>(value)) return true;
        }
        return false;
    }
};

// Where the place of a repair is kept while its part of the stage is mended.
class At {
public:
    // The old place is saved before the addition, so nested objects each put back what they found.
    // They must end in the reverse order of their creation, which local variables do by
    // themselves.
    At(Mender& mender, const std::string& more) : mender(mender), before(mender.place) {
        mender.place += more;
    }
    ~At() { mender.place = before; }
    // A copy would restore the place a second time, perhaps when the walk has already moved on.
    At(const At&) = delete;
    At& operator=(const At&) = delete;

private:
    Mender& mender;
    std::string before;
};

// A member pointer with its name and lower bound, so that one loop in MendGun can treat all the
// times alike. The upper bound is kLongestWait for the whole table.
struct TimeRule {
    float BulletSpawnerData::*field;
    const char* name;
    float low;
};

// The gun's times, in seconds. The rest of its numbers only need to be numbers of a sane size.
constexpr TimeRule kGunTimes[] = {
    {&BulletSpawnerData::fireMaxDeltaTime, "fireMaxDeltaTime", kShortestPause},
    {&BulletSpawnerData::fireMinDeltaTime, "fireMinDeltaTime", kShortestPause},
    {&BulletSpawnerData::concurrentBulletDelta, "concurrentBulletDelta", 0},
    {&BulletSpawnerData::durationlaser, "durationlaser", 0},
    {&BulletSpawnerData::deltaTimeHit, "deltaTimeHit", 0},
    {&BulletSpawnerData::timeWarn, "timeWarn", 0},
    {&BulletSpawnerData::flyTimeMax, "flyTimeMax", 0},
    {&BulletSpawnerData::flyTimeMin, "flyTimeMin", 0},
    {&BulletSpawnerData::delayFind, "delayFind", 0},
    {&BulletSpawnerData::delayBeforeFaster, "delayBeforeFaster", 0},
};

// These may be negative, as angles and offsets can be. They are held between -10,000 and 10,000,
// and one that is not finite becomes 0.
constexpr std::pair<float BulletSpawnerData::*, const char*> kGunNumbers[] = {
    {&BulletSpawnerData::bulletDeltaEuler, "bulletDeltaEuler"},
    {&BulletSpawnerData::concurrentBulletDeltaEuler, "concurrentBulletDeltaEuler"},
    {&BulletSpawnerData::distanceFromCenter, "distanceFromCenter"},
    {&BulletSpawnerData::distanceXfromCenter, "distanceXfromCenter"},
    {&BulletSpawnerData::addRotateEul, "addRotateEul"},
    {&BulletSpawnerData::bulletMaxSpeed, "bulletMaxSpeed"},
    {&BulletSpawnerData::bulletMinSpeed, "bulletMinSpeed"},
    {&BulletSpawnerData::rotationZDelta, "rotationZDelta"},
    {&BulletSpawnerData::bulletDamaLevel, "bulletDamaLevel"},
    {&BulletSpawnerData::bulletSpeed, "bulletSpeed"},
    {&BulletSpawnerData::widthLaser, "widthLaser"},
    {&BulletSpawnerData::damaPercent, "damaPercent"},
    {&BulletSpawnerData::distanceStopFind, "distanceStopFind"},
    {&BulletSpawnerData::stepSpeedSlowFast, "stepSpeedSlowFast"},
    {&BulletSpawnerData::deltaEuler, "deltaEuler"},
    {&BulletSpawnerData::deltaEulerMultiply, "deltaEulerMultiply"},
    {&BulletSpawnerData::rotateSpeed, "rotateSpeed"},
    {&BulletSpawnerData::rangeZiczac, "rangeZiczac"},
};

void MendGun(BulletSpawnerData& gun, const StageCatalogue& catalogue, Mender& mend) {
    mend.Id(gun.bulletPrefabID, catalogue.bullets, "bulletPrefabID");
    mend.Known(gun.typeMove, BulletMoveType::None, "typeMove");
    // A gun held back for its owner to fire keeps the mark that says so.
    if (gun.delay != Constants::defaultDelayBulletSpawnerUnfire) mend.Bound(gun.delay, 0, kLongestWait, 0, "delay");
    // The lower bound doubles as the fallback, so a firing interval that is not a number becomes
    // 0.02 seconds rather than 0.
    for (const TimeRule& rule : kGunTimes) mend.Bound(gun.*rule.field, rule.low, kLongestWait, rule.low, rule.name);
    for (const auto& [field, name] : kGunNumbers) mend.Bound(gun.*field, -kWidest, kWidest, 0, name);
    // Counts of bullets and volleys are capped because they multiply: at both limits, 72 by 60
    // comes to 4,320.
    mend.Bound(gun.bulletLevel, 0, kMostBulletsInFan, "bulletLevel");
    mend.Bound(gun.concurrentBullet, 0, kMostVolleys, "concurrentBullet");
    mend.Bound(gun.findTime, -1, kMostFinds, "findTime");  // -1 homes for as long as it flies.
    mend.Bound(gun.bulletHP, 0, std::numeric_limits<int>::max(), "bulletHP");
}

// The id first: the stat sets that the index points into are those of the id.
void MendEnemy(StageEnemy& enemy, const StageDiff& diff, const StageCatalogue& catalogue, Mender& mend) {
    mend.Id(enemy.ID, catalogue.enemies, "ID");
    // A negative index already means the base stats and is left alone, as is an index for an enemy
    // without an entry in the table. With two sets, index 5 becomes 1.
    if (diff.StatSets.contains(enemy.ID) && enemy.SetIndex >= 0) {
        mend.Bound(enemy.SetIndex, 0, Count(diff.StatSets.at(enemy.ID)->Values) - 1, "SetIndex");
        if (enemy.SetIndex < 0) enemy.SetIndex = -1;  // No sets at all: the base stats.
    }
    // The name is tested against the catalogue instead of loading the path, so a missing one costs
    // a note and the enemy still has a route to fly.
    if (!catalogue.hasPath(enemy.path)) {
        mend.Note(fmt::format("path '{}' became '{}'", enemy.path, kFallbackPath));
        enemy.path = kFallbackPath;
    }
    mend.Bound(enemy.offset.x, -kFarthestOffset, kFarthestOffset, 0, "offset x");
    mend.Bound(enemy.offset.y, -kFarthestOffset, kFarthestOffset, 0, "offset y");
    mend.Bound(enemy.time, 0, kLongestWait, 0, "time");
    mend.Bound(enemy.coin, 0, kMostCoins, "coin");
    mend.Known(enemy.item, PowerUpType::None, "item");
    for (int i = 0; i < Count(enemy.bulletSpawnerDatas); ++i) {
        const At at(mend, fmt::format(" gun {}", i));
        MendGun(*enemy.bulletSpawnerDatas[i], catalogue, mend);
    }
    // A fraction, so 0 and 1 are the ends of its range.
    for (BossGunData& gun : enemy.bossGunData) mend.Bound(gun.hpLevelData, 0, 1, 0, "hpLevelData");
}

// A link that names an enemy beyond its wave. Texts that name no two enemies the battle passes over.
bool LinksBeyond(const std::string& text, int planes) {
    // Positions count from 0. In a wave of three, "0,2" stays and "1,3" is dropped; "1", "a,b" and
    // "0,1,2" are no pair of numbers and stay.
    const std::vector<std::string> parts = Split(text, ',', EmptyParts::Drop);
    if (parts.size() != 2) return false;
    const std::optional<int> a = ParseInt(parts[0]);
    const std::optional<int> b = ParseInt(parts[1]);
    return a && b && (*a >= planes || *b >= planes);
}

void MendWave(StageWave& wave, const StageDiff& diff, const StageCatalogue& catalogue, Mender& mend) {
    mend.Bound(wave.time, 0, kLongestWait, 0, "time");
    if (wave.warn && wave.planes.empty()) {
        mend.Note("a boss warning without a boss was dropped");
        wave.warn = false;
    }
    const int planes = Count(wave.planes);
    const size_t before = wave.lasers.size();
    // Enemies are mended in place and not removed, so the count taken above holds for the links
    // and for the loop below.
    std::erase_if(wave.lasers.items(), [&](const std::string& text) { return LinksBeyond(text, planes); });
    if (wave.lasers.size() != before) mend.Note("links to enemies beyond the wave were dropped");
    for (int i = 0; i < planes; ++i) {
        const At at(mend, fmt::format(" enemy {}", i));
        MendEnemy(wave.planes[i], diff, catalogue, mend);
    }
}

void MendStats(StageDiff& diff, const StageCatalogue& catalogue, Mender& mend) {
    auto& table = diff.StatSets.entries();
    // Ids are collected first and erased afterwards, because erasing from the table while walking
    // it would upset the loop. An entry without a list of sets goes the same way, which lets the
    // second loop dereference `sets`.
    std::vector<int> strangers;
    for (const auto& [id, sets] : table) {
        if (id < 0 || id >= catalogue.enemies || !sets) strangers.push_back(id);
    }
    for (const int id : strangers) {
        mend.Note(fmt::format("the stat sets of enemy {}, which does not exist, were dropped", id));
        table.erase(id);
    }
    for (const auto& [id, sets] : table) {
        const At at(mend, fmt::format(" stat sets of {}", id));
        const size_t before = sets->Values.size();
        // The sets after an empty one move down a place and the count shrinks. MendEnemy clamps
        // indices to that count, so this has to be done before the waves are mended.
        std::erase(sets->Values, nullptr);
        if (sets->Values.size() != before) mend.Note("empty sets were dropped");
        for (const auto& set : sets->Values) {
            // At least one hit point, whereas damage may be 0.
            mend.Bound(set->hp, 1, std::numeric_limits<int>::max(), "hp");
            mend.Bound(set->dam, 0, std::numeric_limits<int>::max(), "dam");
            // A speed that is not a number becomes 1, and one of 0 becomes 0.05, so the enemy
            // still gets along its path.
            mend.Bound(set->speed, kSlowest, kFastest, 1, "speed");
        }
    }
}

void MendMissions(StageDiff& diff, Mender& mend) {
    if (Count(diff.mission) > kMissionsPerDifficulty) {
        mend.Note("missions beyond the third were dropped");
        diff.mission.items().resize(kMissionsPerDifficulty);
    }
    for (StageMission& mission : diff.mission) {
        // The type is settled before the value, because the value's upper bound depends on it. A
        // KillTotal of 50 stays 50, but 50 under an unknown type becomes 1, since the type turns
        // into HPPC and its value is a fraction.
        mend.Known(mission.type, StageMissionType::HPPC, "mission type");
        const float most = mission.type == StageMissionType::KillTotal ? kMostCoins : 1;
        mend.Bound(mission.value, 0, most, 0, "mission value");
    }
}

void MendDrops(StageDiff& diff, Mender& mend) {
    for (PowerUpRate& rate : diff.itemRate) {
        mend.Known(rate.item, PowerUpType::None, "itemRate item");
        // Rates are percentages up to 100, while the chances and health ratios of scripted drops
        // below are fractions up to 1.
        mend.Bound(rate.rate, 0, 100, 0, "itemRate rate");
    }
    for (DropItems& drop : diff.dropItems) {
        mend.Bound(drop.possibility, 0, 1, 0, "dropItems possibility");
        mend.Bound(drop.ratioHP, 0, 1, 0, "dropItems ratioHP");
        for (PowerUpType& type : drop.powerUp) mend.Known(type, PowerUpType::None, "dropItems powerUp");
    }
}

void MendAdjustments(StageDiff& diff, Mender& mend) {
    for (const auto& table : diff.dDADatas) {
        for (const auto& info : table->waveInfos) {
            for (float* percent : {&info->hpPercent, &info->damPercent, &info->speedBulletPercent,
                                   &info->concurrentBulletPercent}) {
                // The low bound is 0.01 - 1 = -0.99, so one plus the percent stays at about 0.01
                // or more. A percent that is not a number becomes 0.
                mend.Bound(*percent, kLeastFactor - 1, kGreatestFactor, 0, "dDADatas percent");
            }
            mend.Bound(info->bulletLevel, 0, kMostBulletsInFan, "dDADatas bulletLevel");
        }
    }
}

void MendDiff(StageDiff& diff, const StageCatalogue& catalogue, Mender& mend) {
    // Keep this ahead of the waves: MendEnemy relies on a table without null entries or null sets.
    MendStats(diff, catalogue, mend);
    mend.Known(diff.background, StageBackground::Ocean1, "background");
    MendMissions(diff, mend);
    MendDrops(diff, mend);
    MendAdjustments(diff, mend);
    // Hit points may not be scaled to nothing, but the attack multiplier below may be 0.
    mend.Bound(diff.HPMultiplier, kLeastFactor, kGreatestFactor, 1, "HPMultiplier");
    mend.Bound(diff.ATKMultiplier, 0, kGreatestFactor, 1, "ATKMultiplier");
    for (int i = 0; i < Count(diff.waves); ++i) {
        const At at(mend, fmt::format(" wave {}", i));
        MendWave(*diff.waves[i], diff, catalogue, mend);
    }
}

}  // namespace

StageCatalogue StageCatalogue::Current(std::string_view stageName) {
    // Only a campaign level asks for stars, and only for those that the levels before it can give.
    constexpr std::string_view kCampaign = "Campaign";
    const std::optional<int> level =
        stageName.starts_with(kCampaign) ? ParseInt(stageName.substr(kCampaign.size())) : std::nullopt;
    // Level 5 has four levels before it, which with three missions on three difficulties give 3 *
    // 3 * 4 = 36 stars. Level 1 and stages outside the campaign get 0. The clamp keeps that
    // product far from overflowing.
    const int levelsBefore = level ? Clamp(*level - 1, 0, 10'000) : 0;
    const DataManager& data = DataManager::Instance();
    // A phase reference may be empty, so it is tested before its name is read.
    const auto isPhase = [&](const ResourceRef<StageData>& phase) { return phase && phase->name == stageName; };
    return {.enemies = Count(data.enemyNames),
            .bullets = Count(data.listsBullet.bulletLists),
            .mostStars = kDifficultyCount * kMissionsPerDifficulty * levelsBefore,
            .playsEveryDifficulty = level || std::ranges::any_of(data.endlessData.bossLevels, isPhase),
            .hasPath = [](const std::string& name) {
                // A stage gives the bare name, so "P1" is looked up as "Paths/P1".
                return Resources::Exists(std::string(StagePath::kFolder) + name);
            }};
}

// Surplus difficulties go first, then the rest are mended, and gaps are filled last so that the
// copies are made from mended data. The result is empty if nothing had to change.
std::vector<std::string> RepairStage(StageData& stage, const StageCatalogue& catalogue) {
    Mender mend;
    mend.place = stage.name;
    mend.Bound(stage.starRequired, 0, catalogue.mostStars, "starRequired");
    // This precedes the loop below, which turns the index into a LevelDiff name for the notes.
    if (Count(stage.diffs) > kDifficultyCount) {
        mend.Note("difficulties beyond the third were dropped");
        stage.diffs.resize(kDifficultyCount);
    }
    for (int i = 0; i < Count(stage.diffs); ++i) {
        const At at(mend, fmt::format(" {}", ToString(static_cast<LevelDiff>(i))));
        MendDiff(stage.diffs[i], catalogue, mend);
    }
    // A harder difficulty that is missing is flown as the hardest that is there.
    if (catalogue.playsEveryDifficulty && !stage.diffs.empty() && Count(stage.diffs) < kDifficultyCount) {
        mend.Note(fmt::format("the difficulties after {} are copies of it",
                              ToString(static_cast<LevelDiff>(Count(stage.diffs) - 1))));
        // With Easy and Normal present, Hard becomes a copy of Normal. The copies share their
        // lists and tables with it, so a later change to a shared list shows in both.
        const StageDiff hardest = stage.diffs.back();
        stage.diffs.resize(kDifficultyCount, hardest);
    }
    return mend.notes;
}

}  // namespace qm
