/*
 * Works out accelerations that bring a body to a point or past obstacles, and applies them within
 * its limits. `Arrive` and the two `Steering` methods only propose an acceleration and change
 * nothing. `Steer` puts one into the velocity, which the step inherited from `RigidBody` then
 * turns into movement.
 */
#include "engine/physics/steering.h"

#include "engine/physics/collider.h"

namespace qm {
namespace {

Vec2 Capped(Vec2 v, float maxLength) {
    // Going from zero towards `v` by at most `maxLength` shortens a long vector and leaves a short
    // one whole.
    return MoveTowards(Vec2(0), v, maxLength);
}

}  // namespace

QM_REGISTER(SteeringBody);
QM_REGISTER(ProximitySensor);
QM_REGISTER(BodyAvoidance);
QM_REGISTER(WallAvoidance);

void SteeringBody::Describe(Fields& fields) {
    RigidBody::Describe(fields);
    fields.Add("maxVelocity", maxVelocity);
    fields.Add("maxAcceleration", maxAcceleration);
    fields.Add("targetRadius", targetRadius);
    fields.Add("slowRadius", slowRadius);
    fields.Add("timeToTarget", timeToTarget);
}

void SteeringBody::Steer(Vec2 acceleration) {
    velocity = acceleration == Vec2(0) ? MoveTowards(velocity, Vec2(0), maxAcceleration * Time::kFixedStep)
                                       : Capped(velocity + acceleration * Time::kFixedStep, maxVelocity);
}

Vec2 SteeringBody::Arrive(Vec2 target) const {
    const Vec2 way = target - node->Position();
    // A zero passed on to `Steer` makes the body brake, which ends the approach.
    if (Length(way) < targetRadius) return Vec2(0);
    // Full speed is wanted from `slowRadius` outwards, and proportionally less within: by the
    // defaults, 0.5 away asks for 1.75.
    const Vec2 wanted = Capped(way / slowRadius, 1) * maxVelocity;
    // The acceleration that would close the gap in `timeToTarget`: from rest, 1.75 / 0.1 = 17.5,
    // just under the default limit of 20.
    return Capped((wanted - velocity) / timeToTarget, maxAcceleration);
}

void ProximitySensor::OnContactEnter(Collider& other) {
    nearby.emplace_back(&other);
}

void ProximitySensor::OnContactExit(Collider& other) {
    std::erase(nearby, Ref<Collider>(&other));
}

void BodyAvoidance::Describe(Fields& fields) {
    fields.Add("clearance", clearance);
    fields.Add("foresight", foresight);
}

Vec2 BodyAvoidance::Steering(const std::vector<Ref<Collider>>& bodies) const {
    const SteeringBody& self = *Get<SteeringBody>();
    float soonest = foresight;
    Vec2 escape(0);
    for (const Ref<Collider>& body : bodies) {
        if (!body || body->node == node) continue;
        const Rect bounds = body->bounds();
        const Vec2 half = bounds.size() / 2.0f;
        const Vec2 apart = node->Position() - bounds.center();
        const Vec2 closing = self.velocity - body->velocity();
        // The time at which the distance is least if both keep their velocities: 1 to the left and
        // closing at 2 gives 2 / 4 = 0.5. Bodies that draw apart get 0, the present.
        const float whenNearest = std::max(0.0f, -Ratio(glm::dot(apart, closing), SquaredLength(closing)));
        const Vec2 miss = apart + closing * whenNearest;
        // `soonest` starts as the foresight and shrinks with each find, so it is both the horizon
        // and the best so far. The other body counts as a circle of its smaller half side.
        if (whenNearest >= soonest || Length(miss) > clearance + std::min(half.x, half.y)) continue;

        soonest = whenNearest;
        // The miss points from the other body to this one at their nearest, so pushing along it
        // widens the gap on the side where they would pass anyway.
        escape = Normalized(miss);
        // Head on, either side will do.
        if (escape == Vec2(0)) escape = Normalized({-closing.y, closing.x});
    }
    return escape * self.maxAcceleration;
}

void WallAvoidance::Describe(Fields& fields) {
    fields.Add("wallLayers", wallLayers);
    fields.Add("feelerLength", feelerLength);
    fields.Add("feelerAngle", feelerAngle);
}

Vec2 WallAvoidance::Steering() const {
    const SteeringBody& self = *Get<SteeringBody>();
    LayerMask walls = 0;
    for (const int layer : wallLayers) walls |= LayerBit(layer);
    // The slower the body, the closer it may come.
    const float reach = Lerp(feelerLength / 2, feelerLength, Ratio(Length(self.velocity), self.maxVelocity));
    if (walls == 0 || self.velocity == Vec2(0)) return Vec2(0);

    // The feeler straight ahead goes first and the first hit decides, even if a side feeler would
    // find a nearer wall.
    for (const float angle : {0.0f, feelerAngle, -feelerAngle}) {
        // `RayCast` normalises the direction, so the speed affects the feeler's length only
        // through `reach`.
        const auto hit = Physics::RayCast(node->Position(), Rotated(self.velocity, angle), reach, walls);
        if (hit) return hit->normal * self.maxAcceleration;
    }
    return Vec2(0);
}

}  // namespace qm
