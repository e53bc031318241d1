/*
 * Keeps colliders and the ContactWorld in step. Enabling and disabling add and remove a collider,
 * whose slot tells whether it is in play, and a setter stores its value and calls Refit to rebuild
 * the shape.
 */
#include "engine/physics/collider.h"

#include "engine/base/run_state.h"
#include "engine/physics/contact_world.h"

namespace qm {

QM_REGISTER(CircleCollider);
QM_REGISTER(BoxCollider);
QM_REGISTER(PolygonCollider);
QM_REGISTER(EdgeCollider);

void Collider::OnEnable() {
    if (slot == kNoSlot) RunState<ContactWorld>().Add(*this);
}

void Collider::OnDisable() {
    if (slot != kNoSlot) RunState<ContactWorld>().Remove(*this);
}

void Collider::Refit() {
    Reshape();
    // The world took its own copy of the shape's extent in Add, so it must hear of the change.
    if (slot != kNoSlot) RunState<ContactWorld>().Reshaped(*this);
}

Vec2 Collider::velocity() const {
    // A collider out of play has no recorded move and counts as standing still.
    return slot == kNoSlot ? Vec2(0) : RunState<ContactWorld>().LastMoveOf(*this) / Time::kFixedStep;
}

void CircleCollider::Describe(Fields& fields) {
    fields.Add("radius", circleRadius);
    fields.Add("offset", offset);
}

void CircleCollider::SetRadius(float radius) {
    circleRadius = radius;
    Refit();
}

void BoxCollider::Describe(Fields& fields) {
    fields.Add("size", boxSize);
    fields.Add("offset", offset);
}

void BoxCollider::SetSize(Vec2 size) {
    boxSize = size;
    Refit();
}

// The outline is checked while it is read, so Reshape can simply copy it.
void PolygonCollider::Outline::Read(const Source& source) {
    if (!SetPolygon(source.As<std::vector<Vec2>>())) {
        source.Reject("a polygon must enclose an area and not cross itself");
    }
}

void EdgeCollider::Describe(Fields& fields) {
    fields.Add("points", points);
    fields.Add("edgeRadius", edgeRadius);
}

void EdgeCollider::SetPoints(std::span<const Vec2> newPoints) {
    points.assign(newPoints.begin(), newPoints.end());
    Refit();
}

void EdgeCollider::SetEdgeRadius(float radius) {
    edgeRadius = radius;
    Refit();
}

}  // namespace qm
