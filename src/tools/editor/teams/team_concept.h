// Enemy teams: identical planes on one path, each with its own offset and start time, so that together they
// make a shape.
#pragma once

#include <string>
#include <vector>

#include "data/stage/stage_wave.h"
#include "engine/base/enum.h"
#include "engine/base/random.h"

namespace qm {

QM_ENUM(TeamType, TEAM_TABLE, TEAM_ARROW, TEAM_CIRLE, TEAM_ARC, TEAM_CHAOS);

// "Table", "Arrow", "Cirle", "Arc", and "Chaos" for anything else.
std::string getTeamTypeName(int teamType);

// One team, and how its formation places the members. The parameters are kept as they were typed:
//   Table  col (integer), deltaTime (seconds), deltaX, deltaY: columns that enter one after another
//   Arrow  k (a slope), radius, alpha (radians, double): two wings either side of the line of slope k
//   Cirle  radius, alpha (radians, double), deltaA (radians, double): members along an arc through the base
// Arc and Chaos place nobody.
class TeamConcept {
public:
    // An empty Table team of plane 0 on "P1", for RandomTeam.
    TeamConcept();
    TeamConcept(int enemyID, int enemyCount, std::string path, int coins, int teamType,
                std::vector<std::string> extraParams);
    // Built around a plane: its offset and time become the base, and every member is a copy of it.
    TeamConcept(const StageEnemy& enemy, int teamType, int enemyCount, std::vector<std::string> extraParams);

    // False, with nothing written, when a parameter is missing, is not a number, or places a member nowhere.
    bool CalculateTeam();
    bool CaculateTeamTable();
    bool CaculateTeamArrow();
    bool CaculateTeamCirle();
    // A team of a random enemy, path and formation; never Chaos.
    void RandomTeam();
    std::string getTeamTypeName() const { return qm::getTeamTypeName(teamType); }
    // Whether the last calculation could read its parameters.
    bool valid() const { return computed; }

    int enemyID = 0;
    int enemyCount = 0;
    std::string path;
    int coins = 1;
    Vec2 baseOffset{0, 0};
    float baseStartTime = 0;
    std::vector<Vec2> offset;
    std::vector<float> startTime;
    int teamType = static_cast<int>(TeamType::TEAM_TABLE);
    StageEnemy enemy;
    std::vector<std::string> extraParams;

private:
    void ResetMembers();

    RandomSource rand;
    bool computed = true;
};

}  // namespace qm
