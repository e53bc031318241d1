#pragma once

#include <vector>

#include "battle/player/guns/bullet.h"

namespace qm {

class BulletSpawner;
class EdgeCollider;
class LineRenderer;

// A beam: it warns, grows, keeps damaging what stays in it, and shrinks away. Without a duration the
// warning is followed by a burst from `bulletSpawner` instead.
class LaserBullet : public Bullet {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override {}  // A beam is never culled.
    void OnContactEnter(Collider& other) override;
    void OnContactStay(Collider& other) override;
    void ReturnToPool() override;
    void Recall() override;

    // Lays the beam out; with `check`, it ends at the first thing in its way.
    void UpdatePosition(bool check);

    float width = 0.5f;
    float duration = 2;
    float warn = 1;
    float bulletSpeedBomp = 0;  // The bullet speed of the burst.
    float hitDelta = 0.3f;      // The least time between repeated hits, shared by everything in the beam.
    bool present = false;
    Ref<LineRenderer> lineRenderer;
    Ref<Node> tailPos;  // When set, the beam ends here.

private:
    Routine Beam();
    Routine Warn();
    Routine Follow();
    Routine Shrink();
    void FireBurst();
    void HideParts();
    Vec2 EndPoint(bool check) const;
    std::vector<Vec2> RandomPositon() const;

    bool passThrough = false;
    bool animated = true;
    bool changeColorBG = false;
    std::vector<int> castMask;  // The layers that stop the beam; none listed means all.
    Ref<EdgeCollider> edgeCollider2D;
    Ref<BulletSpawner> bulletSpawner;
    Ref<Node> warnEff;
    Ref<Node> head;
    Ref<Node> tail;
    Ref<Node> body;
    Ref<Node> headPos;

    bool laserZicZac = false;
    float posXmin = 0.5f;
    float posXmax = 0.5f;
    float posYmin = 1;
    float posYmax = 1;

    std::vector<Vec2> points;
    RoutineHandle beam;
    RoutineHandle shrinking;
    double lastTime = 0;
};

}  // namespace qm
