#include "core/util/node_functions.h"

#include "engine/base/random.h"

namespace qm {

float DistanceTo(const Node& from, const Node& to) {
    return Distance(from.Position(), to.Position());
}

float SignedAngleTo(Vec2 from, Vec2 to) {
    return AngleOf({glm::dot(from, to), from.x * to.y - from.y * to.x});
}

Vec2 RandomPoint(Vec2 centre, Vec2 extents) {
    return centre + Vec2{Random::Float(-extents.x, extents.x), Random::Float(-extents.y, extents.y)};
}

void SiblingSort(std::span<const Ref<Node>> nodes, int siblingIndex) {
    // Going by way of the end keeps a node that started early from shifting those already placed.
    for (const Ref<Node>& node : nodes) node->SetSiblingIndex(kIntMax);
    for (const Ref<Node>& node : nodes) node->SetSiblingIndex(siblingIndex++);
}

void Once(Signal<>& event, Action action) {
    // The listener has an owner of its own, which it can end without touching the action's other connections.
    auto owner = std::make_shared<std::optional<Object>>(std::in_place);
    event.Connect(&owner->value(), [owner, action = std::move(action)] {
        owner->reset();
        action();
    });
}

void AddExplosionForce(RigidBody& body, float force, Vec2 position, float radius, float upwardsModifier,
                       ForceMode mode) {
    const Vec2 away = body.node->Position() - position;
    body.AddForce(Normalized(away) * force * (1 - Ratio(Length(away), radius)), mode);
    body.AddForce(Vec2(0, 1) * force * (1 - Ratio(upwardsModifier, radius)), mode);
}

uint32_t ToArgb(Color color) {
    const auto byte = [](float channel) { return static_cast<uint32_t>(RoundToInt(Clamp01(channel) * 255)); };
    return byte(color.a) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

Color ToColor(uint32_t argb) {
    return Color::Hex(argb, static_cast<float>(argb >> 24) / 255);
}

}  // namespace qm
