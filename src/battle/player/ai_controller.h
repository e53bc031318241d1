#pragma once

#include "engine/base/rect.h"
#include "engine/scene/component.h"

namespace qm {

class BodyAvoidance;
class ProximitySensor;
class SteeringBody;
class WallAvoidance;

// Flies a plane as the wingman: it dodges first, and otherwise lines up below an enemy, fetches a pickup or
// roams. It is disabled on the player's own plane.
class AIController : public Component {
public:
    static Vec2 RandomTarget();
    // Where to be in order to shoot at a target.
    static Vec2 FirePos(Vec2 target);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { SetFlying(false); }
    void OnFixedStep() override;

    void UpdateSensor(int level);

    bool findItem = false;
    bool pause = false;

private:
    void SetFlying(bool flying);
    Vec2 Steering();
    Vec2 TurnedInward(Vec2 acceleration) const;
    Vec2 NeareastEnemy();
    Vec2 NeareastItem();
    bool CheckInternet();
    Routine TimeToReconnect();
    void GiveUpOffline();

    float maxSensorRadius = 7;
    float minSensorRadius = 3;
    int totalLevelSensor = 9;
    Ref<SteeringBody> steeringBasics;
    Ref<BodyAvoidance> colAvoid;
    Ref<WallAvoidance> wallAvoid;
    Ref<ProximitySensor> colAvoidSensor;

    Rect area;
    Vec2 rndTarget{0, 0};
    Ref<Node> cachedTarget;
    Ref<Node> cachedItem;
    RoutineHandle goCheckInternet;
    bool internetConnect = true;
};

}  // namespace qm
