#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace qm {

// A body that is flown by accelerations, within limits of speed and thrust.
class SteeringBody : public RigidBody {
public:
    void Describe(Fields& fields) override;

    // Applies an acceleration for one fixed step. With none the body brakes, so that it holds still.
    void Steer(Vec2 acceleration);
    // The acceleration that brings the body to rest at a point; zero once it is there.
    Vec2 Arrive(Vec2 target) const;

    float maxVelocity = 3.5f;
    float maxAcceleration = 20;

private:
    float targetRadius = 0.05f;
    float slowRadius = 1;
    float timeToTarget = 0.1f;
};

// Keeps the list of the colliders that touch its node's collider.
class ProximitySensor : public Component {
public:
    void OnDisable() override { nearby.clear(); }
    void OnContactEnter(Collider& other) override;
    void OnContactExit(Collider& other) override;

    const std::vector<Ref<Collider>>& targets() const { return nearby; }

private:
    std::vector<Ref<Collider>> nearby;
};

// Sidesteps whatever its node's `SteeringBody` would run into first.
class BodyAvoidance : public Component {
public:
    void Describe(Fields& fields) override;

    // Zero when nothing is on a collision course.
    Vec2 Steering(const std::vector<Ref<Collider>>& bodies) const;

private:
    float clearance = 0.45f;  // The room to keep between the node and another body's rim.
    float foresight = 0.8f;   // Seconds.
};

// Turns its node's `SteeringBody` away from the walls that feelers find ahead of it.
class WallAvoidance : public Component {
public:
    void Describe(Fields& fields) override;

    // Zero when the way is clear.
    Vec2 Steering() const;

private:
    std::vector<int> wallLayers;
    float feelerLength = 1;
    float feelerAngle = 45;
};

}  // namespace qm
