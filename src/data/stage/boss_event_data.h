#pragma once

#include <memory>
#include <vector>

#include "data/stage/stage_wave.h"
#include "engine/assets/asset.h"

namespace qm {

// What a seasonal boss has beyond the stats of an ordinary enemy.
struct EventEnemyStat {
    int ID = 0;  // The enemy's position in the wave.
    float damThreshold = 0;
    float timeHit = 0;
    float liveTime = 0;  // Seconds.
    int baubleCanGet = 0;

    void Describe(Fields& fields);
};

// The wave that a seasonal event slips into campaign battles, with the rules for how often.
struct BossEventWave : StageWave {
    std::vector<EventEnemyStat> enemyStat;  // By position in `planes`.
    float bossShowRate = 0.5f;
    int stageMustShow = 3;  // It comes for certain after this many battles without it.
    int maxBossPerDay = 0;
    float startRandTime = 0;
    float endRandTime = 0;
    int stageEnabled = 0;

    void Describe(Fields& fields);
    // Takes a deep copy of the planes, links, time and flags; the event's own fields stay.
    void CloneFromStageWave(const StageWave& stageWave);
    std::shared_ptr<StageWave> GetStageWave() const { return DeepClone(); }
};

class BossEventData : public Asset {
public:
    void Describe(Fields& fields) override;

    std::shared_ptr<BossEventWave> bossEventWave = std::make_shared<BossEventWave>();
};

}  // namespace qm
