/*
 * Answers ray and circle queries in two stages: the run's contact world offers the colliders whose
 * layers and boxes fit, and an exact shape test in the visitor decides.
 */
#include "engine/physics/physics.h"

#include "engine/base/run_state.h"
#include "engine/physics/contact_world.h"

namespace qm::Physics {

std::optional<RayHit> RayCast(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
    const Vec2 ray = Normalized(direction) * length;
    // The ray may point any way, so the corners are sorted by coordinate: from (2, 0) to (0, 1)
    // the box runs from (0, 0) to (2, 1).
    const Rect area = {glm::min(origin, origin + ray), glm::max(origin, origin + ray)};
    std::optional<RayHit> nearest;
    RunState<ContactWorld>().ForEachIn(area, mask, [&](Collider& collider, const Shape& shape) {
        const std::optional<Crossing> crossing =
            shape.Cast(collider.node->WorldMatrix(), origin, origin + ray);
        // Colliders come in no order of distance, so each hit is held against the best so far; on
        // a tie the one visited first stays.
        if (!crossing || (nearest && nearest->distance <= crossing->fraction * length)) return;
        nearest = {&collider, origin + ray * crossing->fraction, crossing->normal,
                   crossing->fraction * length};
    });
    return nearest;
}

std::vector<Ref<Collider>> OverlapCircle(Vec2 centre, float radius, LayerMask mask) {
    // The centre goes into the shape itself, in world coordinates, so the circle is placed by a
    // default `Affine` below.
    Shape circle;
    circle.SetCircle(centre, radius);
    std::vector<Ref<Collider>> found;
    RunState<ContactWorld>().ForEachIn(circle.BoundsAt({}), mask,
                                       [&](Collider& collider, const Shape& shape) {
                                           if (circle.Overlaps({}, shape, collider.node->WorldMatrix()))
                                               found.emplace_back(&collider);
                                       });
    return found;
}

}  // namespace qm::Physics
