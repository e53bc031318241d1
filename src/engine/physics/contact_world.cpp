#include "engine/physics/contact_world.h"

#include <algorithm>
#include <bit>
#include <tuple>

#include "engine/assets/resources.h"
#include "engine/base/prefetch.h"
#include "engine/engine.h"

namespace qm {
namespace {

// A longer move in one step is a jump to another place, not a flight there.
constexpr float kLongestFlight = 4;
constexpr size_t kUsualContacts = 1024;

b2AABB ToAabb(const Rect& bounds) {
    return {{bounds.min.x, bounds.min.y}, {bounds.max.x, bounds.max.y}};
}

template <class Visit>
void Query(const b2DynamicTree& tree, const Rect& area, Visit visit) {
    struct {
        bool QueryCallback(int proxy) {
            return visit(*static_cast<Collider*>(tree.GetUserData(proxy))), true;
        }

        const b2DynamicTree& tree;
        Visit& visit;
    } visitor{tree, visit};
    tree.Query(&visitor, ToAabb(area));
}

// Calls a hook on the node's live components, for as long as `stillDue` holds.
void Notify(const Node& node, Hook hook, void (Component::*call)(Collider&), Collider& other, auto stillDue) {
    for (size_t i = 0; i < node.Components().size() && stillDue(); ++i) {
        Component& component = *node.Components()[i];
        if (component.Has(hook) && component.IsLive()) Guard("contact", [&] { (component.*call)(other); });
    }
}

void NotifyExit(const Collider& collider, Collider& other) {
    const Node& node = *collider.node;
    Notify(node, Hook::ContactExit, &Component::OnContactExit, other, [&] { return node.IsActive(); });
}

}  // namespace

ContactWorld::ContactWorld() : matrix(Resources::Require<LayerMatrix>("LayerMatrix")) {
    contacts.reserve(kUsualContacts);
    touching.reserve(kUsualContacts);
    Engine::On(Phase::Contacts).Connect(this, &ContactWorld::Step);
    Engine::On(Phase::Effects).Connect(this, &ContactWorld::PlaceNewcomers);
}

void ContactWorld::Add(Collider& collider) {
    collider.slot = Count(bodies);
    bodies.push_back({.collider = &collider,
                      .node = collider.node,
                      .extent = collider.shape.extent(),
                      .serial = nextSerial++,
                      .layer = collider.node->layer & (kLayerCount - 1)});
}

void ContactWorld::Remove(Collider& collider) {
    Body& body = bodies[collider.slot];
    const uint64_t serial = body.serial;
    int open = body.contactCount;
    Unindex(body);
    body = bodies.back();
    body.collider->slot = collider.slot;
    bodies.pop_back();
    collider.slot = Collider::kNoSlot;

    // Mostly it is a bullet, spent on the contact that is being dispatched; so the search starts there.
    for (size_t i = 0, start = dispatching; i < contacts.size() && open > 0; ++i) {
        Contact& contact = contacts[(start + i) % contacts.size()];
        if (contact.state == State::Over) continue;
        if (contact.seeker.serial != serial && contact.found.serial != serial) continue;
        --open;
        Close(contact);
    }
}

void ContactWorld::ForEachIn(const Rect& area, LayerMask mask,
                             FunctionRef<void(Collider&, const Shape&)> visit) const {
    for (const Body& body : bodies) {
        if ((mask & LayerBit(body.node->layer)) &&
            body.extent.BoundsAt(body.node->WorldMatrix()).Overlaps(area)) {
            visit(*body.collider, body.collider->shape);
        }
    }
}

// Whoever takes an object from a pool may place it after enabling it, so its way starts from where the frame
// leaves it.
void ContactWorld::PlaceNewcomers() {
    for (Body& body : bodies) {
        if (!std::exchange(body.placed, true)) body.position = body.node->Position();
    }
}

// A contact's hooks are reached through four lines, each found in the one before: the collider, its node, the
// node's list of components and the components. A crowded step has long let go of them, so the contacts ahead
// are asked for in stages, the further ones for the first line of the chain, the nearer for the next, each read
// from a line that was asked for a stage earlier. A contact that is over may name colliders that are gone.
// The compiler drops a call that does nothing but prefetch, so all of this is inlined.
[[gnu::always_inline]] inline void ContactWorld::Foresee(size_t next) const {
    constexpr size_t kStage = 3;
    const auto due = [&](size_t stage) {
        const size_t at = next + stage * kStage;
        return at < contacts.size() && contacts[at].state != State::Over
                   ? std::array{contacts[at].seeker.collider, contacts[at].found.collider}
                   : std::array<Collider*, 2>{};
    };
    for (const Collider* collider : due(4)) {
        if (collider == nullptr) break;
        Prefetch(&collider->node);
        Prefetch(&collider->slot);
    }
    for (const Collider* collider : due(3)) {
        if (collider == nullptr) break;
        collider->node->PrefetchComponents();
    }
    for (const Collider* collider : due(2)) {
        if (collider == nullptr) break;
        Prefetch(collider->node->Components().data());
    }
    for (const Collider* collider : due(1)) {
        if (collider == nullptr) break;
        for (const Component* component : collider->node->Components()) Prefetch(component);
    }
}

void ContactWorld::Step() {
    occupied = 0;
    for (size_t i = 0; i < bodies.size(); ++i) {
        if (i + kPrefetchDistance < bodies.size()) {
            const Body& ahead = bodies[i + kPrefetchDistance];
            ahead.node->PrefetchPlace();
            if (ahead.proxy != b2_nullNode) Prefetch(&trees[ahead.layer].GetFatAABB(ahead.proxy));
        }
        Refresh(bodies[i]);
    }
    touching.clear();
    for (const Body& body : bodies) Seek(body);
    Reconcile();
    // Hooks may end contacts, but never add or move any.
    for (dispatching = 0; dispatching < contacts.size(); ++dispatching) {
        Foresee(dispatching);
        Dispatch(contacts[dispatching]);
    }
}

void ContactWorld::Refresh(Body& body) {
    const Node& node = *body.node;
    const Affine& place = node.WorldMatrix();
    body.moved = body.placed ? place.origin - body.position : Vec2(0);
    if (SquaredLength(body.moved) > kLongestFlight * kLongestFlight) body.moved = Vec2(0);
    body.position = place.origin;
    body.placed = true;
    body.bounds = body.extent.BoundsAt(place);

    const int layer = node.layer & (kLayerCount - 1);
    if (layer != body.layer) Unindex(body);
    body.layer = layer;
    // A beam is carried by its gun; it does not fly.
    body.flies = matrix->IsFast(layer) && !body.extent.isLine;
    // The tree cannot take a box that is not made of numbers, and such a box overlaps nothing anyway.
    if (!matrix->IsSought(layer) || !ToAabb(body.bounds).IsValid()) return;

    if (body.proxy == b2_nullNode) {
        body.proxy = trees[layer].CreateProxy(ToAabb(body.bounds), body.collider);
    } else {
        trees[layer].MoveProxy(body.proxy, ToAabb(body.bounds), {body.moved.x, body.moved.y});
    }
    extents[layer] = occupied & LayerBit(layer) ? extents[layer].Union(body.bounds) : body.bounds;
    occupied |= LayerBit(layer);
}

void ContactWorld::Unindex(Body& body) {
    if (body.proxy != b2_nullNode) trees[body.layer].DestroyProxy(std::exchange(body.proxy, b2_nullNode));
}

void ContactWorld::Seek(const Body& seeker) {
    LayerMask layers = matrix->SoughtBy(seeker.layer) & occupied;
    if (layers == 0) return;
    const Vec2 wayBack = seeker.flies ? -seeker.moved : Vec2(0);
    const Rect area = seeker.bounds.Union(seeker.bounds.Moved(wayBack));

    for (; layers != 0; layers &= layers - 1) {
        const int layer = std::countr_zero(layers);
        if (!area.Overlaps(extents[layer])) continue;
        Query(trees[layer], area, [&](const Collider& collider) {
            const Body& other = bodies[collider.slot];
            // Within one layer each pair is met twice.
            if (layer == seeker.layer && other.serial <= seeker.serial) return;
            if (area.Overlaps(other.bounds) && other.node != seeker.node) Test(seeker, other, wayBack);
        });
    }
}

void ContactWorld::Test(const Body& seeker, const Body& other, Vec2 wayBack) {
    const auto overlaps = [&](Vec2 sweep) {
        return seeker.collider->shape.Overlaps(seeker.node->WorldMatrix(), other.collider->shape,
                                               other.node->WorldMatrix(), sweep);
    };
    if (!overlaps(wayBack)) return;
    touching.push_back({.seeker = {seeker.collider, seeker.serial},
                        .found = {other.collider, other.serial},
                        .ahead = -glm::dot(wayBack, other.bounds.center() - seeker.position),
                        .passedBy = wayBack != Vec2(0) && !overlaps(Vec2(0))});
}

// Merges this step's finds into the open contacts, and puts those in an order that owes nothing to addresses
// or to the shape of the trees: exits first, then by the seekers' age.
void ContactWorld::Reconcile() {
    const auto byKey = [](const Contact& a, const Contact& b) { return a.Key() < b.Key(); };
    std::erase_if(contacts, [](const Contact& contact) { return contact.state == State::Over; });
    std::sort(contacts.begin(), contacts.end(), byKey);
    for (Contact& contact : contacts) contact.state = State::Leaving;

    const int known = Count(contacts);
    for (const Contact& find : touching) {
        const auto [same, after] = std::equal_range(contacts.begin(), contacts.begin() + known, find, byKey);
        if (same == after) {
            contacts.push_back(find);
            ++bodies[find.seeker.collider->slot].contactCount;
            ++bodies[find.found.collider->slot].contactCount;
        } else if (!find.passedBy) {
            same->state = State::Staying;
        }
    }

    const auto rank = [](const Contact& contact) {
        return std::tuple(contact.state != State::Leaving, contact.seeker.serial, contact.ahead,
                          contact.found.serial);
    };
    std::sort(contacts.begin(), contacts.end(),
              [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
}

void ContactWorld::Dispatch(Contact& contact) {
    if (contact.state == State::Over) return;
    if (contact.state == State::Leaving) return Close(contact);

    const bool entering = contact.state == State::Entering;
    const auto tell = [&](const Side& side, const Side& other) {
        Notify(*side.collider->node, entering ? Hook::ContactEnter : Hook::ContactStay,
               entering ? &Component::OnContactEnter : &Component::OnContactStay, *other.collider,
               [&] { return IsPresent(side) && (entering || contact.state != State::Over); });
    };
    // A side that leaves play in its enter hook has still touched the other, which hears of both in order.
    tell(contact.seeker, contact.found);
    const bool bothHear = IsPresent(contact.found);
    tell(contact.found, contact.seeker);
    if (contact.state != State::Over) {
        contact.state = State::Staying;
    } else if (entering) {
        NotifyExit(*contact.seeker.collider, *contact.found.collider);
        if (bothHear) NotifyExit(*contact.found.collider, *contact.seeker.collider);
    }
}

void ContactWorld::Close(Contact& contact) {
    const bool hadEntered = std::exchange(contact.state, State::Over) != State::Entering;
    for (const Side& side : {contact.seeker, contact.found}) {
        if (IsPresent(side)) --bodies[side.collider->slot].contactCount;
    }
    if (!hadEntered) return;
    NotifyExit(*contact.seeker.collider, *contact.found.collider);
    NotifyExit(*contact.found.collider, *contact.seeker.collider);
}

bool ContactWorld::IsPresent(const Side& side) const {
    const int slot = side.collider->slot;
    return slot != Collider::kNoSlot && bodies[slot].serial == side.serial;
}

}  // namespace qm
