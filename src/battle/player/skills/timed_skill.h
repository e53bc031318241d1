#pragma once

#include "engine/scene/component.h"

namespace qm {

class Bullet;

// Does something at a fixed interval for a given time, rounded up to whole intervals, and warns before the
// end.
class TimedSkill : public Component {
public:
    void Describe(Fields& fields) override;

    // While it runs, this only replaces the time left.
    void Activate(float duration);
    void Deactive();

protected:
    virtual void GenerateItem() = 0;
    virtual void WarningEndSkill() {}
    virtual void StopWarningEndSkill() {}
    virtual void EndSkill() {}

private:
    Routine StartFiring();

    float timeStep = 2;
    float remainTime = 0;
    RoutineHandle fireRoutine;
};

// Puts a shield in the place of its parent's own collider.
class ShieldSpawner : public TimedSkill {
public:
    void Describe(Fields& fields) override;

    Ref<Node> shield;

private:
    void GenerateItem() override;
    void WarningEndSkill() override;
    void StopWarningEndSkill() override;
    void EndSkill() override;
    void SetShielded(bool shielded);
    void SetAnimatorFlag(std::string_view name, bool value);
};

// Launches a homing missile at the nearest enemy.
class MissleSpawner : public TimedSkill {
public:
    void Describe(Fields& fields) override;

private:
    void GenerateItem() override;

    Ref<Bullet> misslePrefab;
    int bulletDamage = 0;
};

// Fires a missile that carries its own FindTarget mover, without a gun; it scores for nobody.
Ref<Bullet> LaunchMissle(Bullet& prefab, const Node& from, int damage);

}  // namespace qm
