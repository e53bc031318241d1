/*
 * Looks for ground below a circle each frame and marks the results with up to three crosses.
 * OnStart works out the circle's radius and creates the crosses as hidden children. OnUpdate
 * empties the three optional points, fills in those its casts find, and hands each to Place, which
 * hides the cross of a point left empty.
 */
#include "tools/editor/debug/ground_probe.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/lines.h"

namespace qm {

QM_REGISTER(DebugSphereCast);

namespace {

constexpr Color kYellow{1, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kMagenta{1, 0, 1, 1};
constexpr Vec2 kDown{0, -1};

}  // namespace

void DebugSphereCast::Describe(Fields& fields) {
    fields.Add("slopeLimit", slopeLimit);
}

void DebugSphereCast::OnStart() {
    const Vec2 scale = node->LocalScale();
    const Ref<CircleCollider> circle = Get<CircleCollider>();
    // The larger scale counts, whatever its sign: a scale of (2, -3) and a collider radius of 0.5
    // give 1.5. Without a circle the radius is 0 and the cast starts at the object's position.
    radius = std::max(std::abs(scale.x), std::abs(scale.y)) * (circle ? circle->radius() : 0.f);
    hitCross = Cross(kYellow);
    centreCross = Cross(kRed);
    slideCross = Cross(kMagenta);
}

Ref<LineRenderer> DebugSphereCast::Cross(Color color) {
    const Ref<LineRenderer> cross = Node::Create("Cross", node)->Add<LineRenderer>();
    cross->worldSpace = true;
    cross->width = 0.04f;
    cross->SetColor(color);
    cross->node->SetActive(false);
    return cross;
}

// Two strokes through the point, drawn as one line that doubles back through the middle.
void DebugSphereCast::Place(const Ref<LineRenderer>& cross, const std::optional<Vec2>& at) {
    cross->node->SetActive(at.has_value());
    if (!at) return;
    const float half = kCross / 2;
    cross->points = {*at + Vec2(-half, -half), *at + Vec2(half, half), *at, *at + Vec2(-half, half),
                     *at + Vec2(half, -half)};
}

void DebugSphereCast::OnUpdate() {
    hitPosition.reset();
    hitSphereCenter.reset();
    slidePosition.reset();
    const Vec2 from = node->Position();
    // The ball's lowest point goes first, so that what it rests on is found from there.
    if (const std::optional<RayHit> hit = Physics::RayCast(from + kDown * radius, kDown, kReach)) {
        hitPosition = hit->point;
        // The ray began one radius below the centre, so the centre drops by the ray's distance
        // alone. With radius 1.5 and distance 4, the hit is 5.5 below the object and the centre 4.
        hitSphereCenter = from + kDown * hit->distance;
        // Rounding could push the dot product just past 1, where acos gives no number. A normal of
        // (0, 1) gives 0 degrees, and (1, 0) gives 90.
        const float slope = std::acos(std::clamp(glm::dot(hit->normal, -kDown), -1.f, 1.f)) * 180 / kPi;
        if (slope > slopeLimit) {
            // Down the wall: along the surface, the way that gravity pulls.
            Vec2 along(-hit->normal.y, hit->normal.x);
            // A surface has two directions along it. For the normal (1, 0) the first is (0, 1),
            // which points up, so it is turned to (0, -1).
            if (glm::dot(along, kDown) < 0) along = -along;
            if (const std::optional<RayHit> slide = Physics::RayCast(hit->point + along * 0.01f, along, kReach)) {
                slidePosition = slide->point;
            }
        }
    }
    Place(hitCross, hitPosition);
    Place(centreCross, hitSphereCenter);
    Place(slideCross, slidePosition);
}

}  // namespace qm
