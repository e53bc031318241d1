#pragma once

#include "battle/enemies/bosses/boss_big_part.h"
#include "battle/enemies/bosses/part_boss.h"

namespace qm {

// A ground boss. Its big turret fights first, and its parts when that has gone.
class BossTank : public PartBoss {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void SetupAirplane(int hp, int dam, int waveIndex) override;
    void Fire(bool aPresent) override;

    void FireBoss() { Fire(false); }

private:
    Ref<BossBigPart> bigPart;
};

// Turns the ring that carries a tank's parts, which keep their facing. The tank's animation starts it.
class ControlTankPart : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void ActivePart();
    void DeactivePart() { myBrother->CeaseFirePlayer(); }
    void ChangeRotate();

private:
    void Turn(float degrees);

    std::vector<Ref<BossPart>> target;
    Ref<BossBigPart> myBrother;
    Ref<BossTank> myBoss;
    float speedRotate = 0;  // Degrees a second; twice that once the parts are broken.

    bool startMovePart = false;
    float timecount = 0;  // Until it next reverses.
    int valueRotate = 1;
    float turned = 0;
};

}  // namespace qm
