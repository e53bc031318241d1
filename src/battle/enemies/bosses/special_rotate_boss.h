#pragma once

#include "battle/enemies/bosses/boss_unit.h"
#include "engine/tween/tween.h"

namespace qm {

class Boss;
class FloatAround;

// While it is enabled, its boss keeps returning to the centre to light its beams and swing them to both
// sides. The laser gun's shortest pause is the length of a swing, and its longest the time between attacks.
class SpecialRotateBoss : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // Stops the laser gun once `laseParent` is empty.
    Routine stopLaserSpawner();

private:
    Routine Attack();
    Routine Swing(float seconds);
    void EndBeams() const;

    Ref<Boss> myboss;
    Ref<BulletSpawner> bulletSpawner;
    Ref<Node> laseParent;  // Its children after the first are the beams.
    Ref<FloatAround> floatAround;
    float maxRotate = 0;
    Guns bulletSpawnerAuto;  // Fired with each attack.

    float cachedRotate = 0;
    RoutineHandle attack;
    RoutineHandle swing;
    Tween turn;
};

}  // namespace qm
