#pragma once

#include <string>

#include "battle/enemies/bosses/sequence_fighter.h"

namespace qm {

class Boss;
class LookPointTargetBossTank;

// The turret that leads a tank's fight with sequences of its own. When destroyed it uses its skill and flees.
class BossBigPart : public SequenceFighter {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void Fire(bool aPresent) override;
    void Hit(int damage) override;
    void ReturnToPool() override;

    void FirePlayer() const;
    void CeaseFirePlayer() const;
    // Fires that main gun alone; none, for an index beyond the last.
    void ChangeMainGun(int value) const;

private:
    int ContactDamage() const override { return 1000; }
    Routine PlaySwitch() override;
    void Protect(bool on) const;

    Guns mainGun;  // One for each aim point.
    Ref<LookPointTargetBossTank> rotateGun;

    Ref<Boss> tank;
    Vec2 mount{0, 0};
};

// Points a turret, or a bone of its skeleton, at each of its aim points in turn, with a main gun for each.
class LookPointTargetBossTank : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { node->SetLocalRotation(restRotation); }
    void OnFixedStep() override;

private:
    void Aim(Vec2 target) const;

    Ref<BossBigPart> myBoss;
    float speed = -1;  // At 0 or less it aims at once.
    std::vector<Ref<Node>> pointRotate;
    float timeDelay = 0;  // Seconds on each point.
    std::string boneName;

    Ref<Node> targetBone;
    float restRotation = 0;
    int currentPoint = 0;
    float timeCount = 0;
};

}  // namespace qm
