/*
 * Turns a formation's typed parameters into one offset and one start time for each member of an
 * enemy team. The two constructors that take parameters size both vectors with ResetMembers and
 * then run CalculateTeam, which picks a method by teamType and keeps the outcome for valid(). Each
 * formation method reads all its parameters before its first write, so a failed read leaves the
 * vectors as they were. The vectors must be as long as enemyCount, because the methods index them
 * with at().
 */
#include "tools/editor/teams/team_concept.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "engine/base/format.h"
#include "tools/editor/widgets/number_fields.h"

namespace qm {
namespace {

namespace Numbers = EditorNumbers;

constexpr int kRandomEnemies = 80;
constexpr int kRandomPaths = 10;
constexpr int kRandomKinds = 4;  // Chaos is never drawn.

// Parameter i, read as the kind of number it is; nothing when it is missing or not a number.
template <class T>
std::optional<T> Parameter(const std::vector<std::string>& params, size_t i) {
    if (i >= params.size()) return std::nullopt;
    if constexpr (std::is_same_v<T, int>) {
        return Numbers::ReadInt(params[i]);
    } else if constexpr (std::is_same_v<T, float>) {
        return Numbers::ReadFloat(params[i]);
    } else {
        return Numbers::ReadDouble(params[i]);
    }
}

bool Finite(Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

StageEnemy PlaneOf(int id, std::string path, int coins) {
    return {.ID = id, .SetIndex = 0, .path = std::move(path), .coin = coins};
}

uint64_t FreshSeed() {
    return Random::Shared().Next();
}

}  // namespace

// TeamEditPanel fills its dropdown by calling this for 0 up to TEAM_CHAOS, so these numbers are
// also the positions of the options.
std::string getTeamTypeName(int teamType) {
    switch (teamType) {
        case 0: return "Table";
        case 1: return "Arrow";
        case 2: return "Cirle";
        case 3: return "Arc";
        default: return "Chaos";
    }
}

TeamConcept::TeamConcept() : enemy(PlaneOf(0, "P1", 1)), rand(FreshSeed()) {}

// Members are initialised in the order of the class, where path comes before enemy: path takes its
// copy before the string is moved into the plane.
TeamConcept::TeamConcept(int id, int count, std::string onPath, int coinCount, int kind,
                         std::vector<std::string> params)
    : enemyID(id),
      enemyCount(count),
      path(onPath),
      coins(coinCount),
      teamType(kind),
      enemy(PlaneOf(id, std::move(onPath), coinCount)),
      extraParams(std::move(params)),
      rand(FreshSeed()) {
    ResetMembers();
    CalculateTeam();
}

TeamConcept::TeamConcept(const StageEnemy& plane, int kind, int count, std::vector<std::string> params)
    : enemyID(plane.ID),
      enemyCount(count),
      path(plane.path),
      coins(plane.coin),
      baseOffset(plane.offset),
      baseStartTime(plane.time),
      teamType(kind),
      enemy(plane.DeepClone()),
      extraParams(std::move(params)),
      rand(FreshSeed()) {
    ResetMembers();
    CalculateTeam();
}

void TeamConcept::ResetMembers() {
    // A negative count would become a huge size_t, so it is raised to zero first.
    const size_t count = static_cast<size_t>(std::max(enemyCount, 0));
    offset.assign(count, {0, 0});
    startTime.assign(count, 0);
}

bool TeamConcept::CalculateTeam() {
    switch (static_cast<TeamType>(teamType)) {
        case TeamType::TEAM_TABLE: computed = CaculateTeamTable(); break;
        case TeamType::TEAM_ARROW: computed = CaculateTeamArrow(); break;
        case TeamType::TEAM_CIRLE: computed = CaculateTeamCirle(); break;
        // Arc and Chaos read no parameters, so they count as valid and the members keep what
        // ResetMembers wrote.
        default: computed = true; break;
    }
    return computed;
}

bool TeamConcept::CaculateTeamTable() {
    const auto col = Parameter<int>(extraParams, 0);
    const auto deltaTime = Parameter<float>(extraParams, 1);
    const auto deltaX = Parameter<float>(extraParams, 2);
    const auto deltaY = Parameter<float>(extraParams, 3);
    if (!col || !deltaTime || !deltaX || !deltaY) return false;
    if (*col <= 0) return true;
    // Members are numbered column by column. With 6 members, col 3, deltaTime 0.5 and deltaX 0.3,
    // per is 2: members 2 and 3 form column 1, both at 0.3 from the base, starting 0 and 0.5 after
    // the base time.
    const int per = enemyCount / *col;
    for (int c = 0; c < *col; ++c) {
        for (int m = 0; m < per; ++m) {
            const size_t member = static_cast<size_t>(c * per + m);
            startTime.at(member) = *deltaTime * static_cast<float>(m) + baseStartTime;
            offset.at(member) = {baseOffset.x + *deltaX * static_cast<float>(c),
                                 baseOffset.y + *deltaY * static_cast<float>(c)};
        }
    }
    return true;
}

bool TeamConcept::CaculateTeamArrow() {
    const auto k = Parameter<float>(extraParams, 0);
    const auto radius = Parameter<float>(extraParams, 1);
    const auto alpha = Parameter<double>(extraParams, 2);
    if (!k || !radius || !alpha) return false;
    if (enemyCount < 3) return true;
    const float t = static_cast<float>(std::tan(*alpha));
    // The tangent sum and difference formulas turn the slope k by alpha to either side: k 0 and
    // alpha pi/4 give slopes 1 and -1. Dividing the radius by sqrt(slope * slope + 1) gives the x
    // distance, about 0.71 for radius 1. A zero divisor here gives a point that Finite rejects.
    const float kUp = (*k + t) / (1 - *k * t);
    const float kDown = (*k - t) / (1 + *k * t);
    const float dUp = *radius / std::sqrt(kUp * kUp + 1);
    const float dDown = *radius / std::sqrt(kDown * kDown + 1);
    const Vec2 up{dUp, kUp * (baseOffset.x + dUp)};
    const Vec2 down{dDown, kDown * (baseOffset.x + dDown)};
    // A wing along a vertical line has no point at that distance that the slopes can name.
    if (!Finite(up) || !Finite(down)) return false;
    // Members are placed in pairs, and the bound keeps i + 1 inside the vectors: 7 members give
    // 1-2, 3-4 and 5-6. Member 0, the tip, is not written.
    for (int i = 1; i < enemyCount - 1; i += 2) {
        offset.at(static_cast<size_t>(i)) = up;
        offset.at(static_cast<size_t>(i + 1)) = down;
        startTime.at(static_cast<size_t>(i)) = 0;
        startTime.at(static_cast<size_t>(i + 1)) = 0;
    }
    return true;
}

bool TeamConcept::CaculateTeamCirle() {
    const auto r = Parameter<float>(extraParams, 0);
    const auto a0 = Parameter<double>(extraParams, 1);
    const auto d = Parameter<double>(extraParams, 2);
    if (!r || !a0 || !d) return false;
    const float cos0 = static_cast<float>(std::cos(*a0));
    const float sin0 = static_cast<float>(std::sin(*a0));
    for (int i = 0; i < enemyCount; ++i) {
        const double a = *a0 + *d * i;
        const float cosA = static_cast<float>(std::cos(a));
        const float sinA = static_cast<float>(std::sin(a));
        // The centre lies at the base minus r at angle a0, which puts member 0 on the base itself.
        // With base 0, r 1, a0 0 and d pi/2, the members stand at (0, 0), (-1, 1) and (-2, 0).
        offset.at(static_cast<size_t>(i)) = {baseOffset.x - *r * cos0 + *r * cosA, baseOffset.y - *r * sin0 + *r * sinA};
        startTime.at(static_cast<size_t>(i)) = 0;
    }
    return true;
}

void TeamConcept::RandomTeam() {
    enemyID = rand.Int(0, kRandomEnemies);
    path = "P" + ToText(rand.Int(0, kRandomPaths));
    enemy.ID = enemyID;
    enemy.path = path;
    teamType = rand.Int(0, kRandomKinds);
    baseOffset = {0, 0};
    baseStartTime = 0;

    const auto use = [this](int count, std::initializer_list<double> params) {
        // The count must be set before ResetMembers, which sizes the vectors from it. The numbers
        // are stored as text because CalculateTeam parses extraParams.
        enemyCount = count;
        ResetMembers();
        for (const double param : params) extraParams.push_back(ToText(param));
    };
    switch (static_cast<TeamType>(teamType)) {
        case TeamType::TEAM_CIRLE: use(8, {0.8, std::numbers::pi / 6, std::numbers::pi / 4}); break;
        case TeamType::TEAM_ARROW: use(7, {1.4, 0.5, std::numbers::pi / 3}); break;
        case TeamType::TEAM_TABLE: use(12, {2, 0.5, 0.2, 0}); break;
        default: return;
    }
    CalculateTeam();
}

}  // namespace qm
