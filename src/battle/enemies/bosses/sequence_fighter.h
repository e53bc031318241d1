#pragma once

#include "battle/enemies/bosses/boss_unit.h"

namespace qm {

class AirplaneSkill;
class BaseMove;

// One bullet pattern of a boss.
struct BulletSpawnerSequence {
    float remainHp = 0;  // It lasts until health falls below this fraction.
    Guns bulletSpawners;

    void Describe(Fields& fields);
};

// A boss, or a boss's turret, that goes from one bullet pattern to the next as its health falls.
// Its animator takes the trigger "switch", and has a state for each pattern: "loop1", "loop2" and so on.
class SequenceFighter : public BossUnit {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void CeaseFire() override;

    // Starts the switch to the next sequence, if health is low enough for it.
    void ActiveNextSequence();

    int sequenceIndex = 0;
    Ref<AirplaneSkill> skill;
    bool usedSkill = false;

protected:
    // What the unit does between two sequences, when it has an animator.
    virtual Routine PlaySwitch() = 0;

    void FireSequence() const { FireGuns(bulletSpawnerSequences.at(sequenceIndex).bulletSpawners); }
    void UseSkill();
    // Plays the switch animation through to the current sequence's loop.
    Routine Transform();
    void PauseMove(bool paused) const;
    void SetHullCollider(bool enabled) const;

    Ref<Node> shieldBossSwitch;
    bool manualActiveSquence = false;  // Hits start no switch.

private:
    Routine Switch();

    std::vector<BulletSpawnerSequence> bulletSpawnerSequences;
    Ref<BaseMove> move;
};

}  // namespace qm
