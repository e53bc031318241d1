// Levels made of whole spawners instead of waves. The battle plays StageData; these remain loadable.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/game_currency.h"
#include "engine/assets/asset.h"

namespace qm {

// Gives levels their goals and contents as loadable assets. A mission holds one goal value, loads
// it in Describe and words it in Description, so code with a Mission reference can show the goal
// without knowing its kind. LevelData joins the scenery, the spawners with their delays, the
// missions and the gifts, and SpecialLevelData extends it by one value.
class LevelEnviroment;

// Abstract, so a new kind must supply its own Description, and it needs a QM_REGISTER line beside
// those of the other kinds.
class Mission : public Asset {
public:
    virtual std::string Description() const = 0;
};

class KilledMission : public Mission {
public:
    void Describe(Fields& fields) override { fields.Add("killedTotal", killedTotal); }
    std::string Description() const override;

    int killedTotal = 0;
};

class PercentKilledMission : public Mission {
public:
    void Describe(Fields& fields) override { fields.Add("percentKilled", percentKilled); }
    std::string Description() const override;

    float percentKilled = 0;  // A fraction.
};

class SurvivalMission : public Mission {
public:
    void Describe(Fields& fields) override { fields.Add("percentHP", percentHP); }
    std::string Description() const override;

    float percentHP = 0;  // A fraction.
};

class TargetMission : public Mission {
public:
    void Describe(Fields& fields) override;
    std::string Description() const override;

    Ref<Node> targetSpawner;
};

class TimeMission : public Mission {
public:
    void Describe(Fields& fields) override { fields.Add("time", time); }
    std::string Description() const override;

    float time = 0;
};

struct OrderedEnemySpawner {
    Ref<Node> spawner;
    float delay = 0;

    void Describe(Fields& fields);
};

class LevelData : public Asset {
public:
    void Describe(Fields& fields) override;

    Ref<LevelEnviroment> levelEnviroment;
    std::vector<OrderedEnemySpawner> spawners;
    // The array fixes the number of missions, while spawners and gifts may be of any number.
    std::array<Ref<Mission>, kMissionsPerDifficulty> missions;
    int starRequired = 0;
    std::vector<GameCurrency> winGifts;
};

class SpecialLevelData : public LevelData {
public:
    void Describe(Fields& fields) override;

    int unlockLevel = 0;
};

}  // namespace qm
