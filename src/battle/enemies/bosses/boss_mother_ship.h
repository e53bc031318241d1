#pragma once

#include "battle/enemies/bosses/boss_spawner.h"
#include "battle/enemies/bosses/part_boss.h"

namespace qm {

class BossMotherShipController;

// A part boss that launches waves of planes. Its first part is its core, which stays hidden until the
// controller opens it.
class BossMotherShip : public PartBoss {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    // Until the switch, this also starts the first run of waves.
    void Fire(bool aPresent) override;

    void FireBoss();

    Ref<BulletSpawner> bulletSpawnerPartMain;

private:
    void OnPartsUnbroken(int count) override;
    void OnPartsDestroyed() override;
    void OpenNewPhase();

    Ref<BossMotherShipController> bossController;
    bool openPhase2Check = false;
};

// Stages a mothership's fight around three runs of waves: one while the outer parts are attacked, one before
// the core opens, and one behind a barrier after the core is broken.
class BossMotherShipController : public WaveSender {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override { StandDown(); }

    // Starts one of the three runs.
    void Fire(int value);
    // Ends the first run after its next wave, and goes on with the rest of the fight.
    void OpenPhase2();

private:
    Routine SendWaves(StageDiff stageDiff);
    Routine Warn();
    Routine StopSpawner();
    Routine FinalSpawner();
    Routine AwaitRun();
    void OnSpawnerStop(Ref<EnemySpawner> spawner);
    void ShowWarning(bool shown) const;
    void StandDown();

    Ref<BossMotherShip> bossMotherShip;
    std::array<Ref<StageData>, 3> myStageData;
    std::vector<Ref<BossPart>> parts;
    std::vector<Ref<Node>> warnEnemy;
    Ref<Node> skillProtect;

    bool stopSpawn = false;
    bool stopedSpawn = false;                // The last wave of the run has gone.
    std::vector<Ref<EnemySpawner>> watched;  // Such last waves.
};

}  // namespace qm
