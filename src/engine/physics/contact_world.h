#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <array>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layer_matrix.h"

namespace qm {

// The run's live colliders: finds which of them touch after each fixed step, and tells their nodes.
// Only the physics folder uses it; others go through `Collider` and `Physics`.
class ContactWorld : public Object {
public:
    ContactWorld();

    void Add(Collider& collider);
    // Ends the collider's contacts at once.
    void Remove(Collider& collider);
    // Takes in a collider's new shape.
    void Reshaped(const Collider& collider) { bodies[collider.slot].extent = collider.shape.extent(); }

    Vec2 LastMoveOf(const Collider& collider) const { return bodies[collider.slot].moved; }
    // Visits the colliders on the masked layers that now reach into a box.
    void ForEachIn(const Rect& area, LayerMask mask, FunctionRef<void(Collider&, const Shape&)> visit) const;

private:
    // One stay of a collider in the world. Enabling it again makes another, with a later serial. A step finds
    // here, side by side for all bodies, what it needs of the shapes and nodes, and goes to a collider only
    // for the few pairs whose boxes meet.
    struct Body {
        Collider* collider;
        Node* node;
        Shape::Extent extent;
        uint64_t serial;
        int layer;
        int proxy = b2_nullNode;
        int contactCount = 0;
        bool placed = false;  // `position` is known.
        bool flies = false;   // It is tested along the way that it came.
        Vec2 position{0, 0};
        Vec2 moved{0, 0};
        Rect bounds{};
    };

    struct Side {
        Collider* collider;
        uint64_t serial;
    };

    enum class State { Entering, Staying, Leaving, Over };

    struct Contact {
        Side seeker;
        Side found;
        float ahead;    // Puts the things that a fast seeker has run through in the order it met them.
        bool passedBy;  // They touched along the way, but no longer do.
        State state = State::Entering;

        std::pair<uint64_t, uint64_t> Key() const { return std::minmax(seeker.serial, found.serial); }
    };

    void PlaceNewcomers();
    void Step();
    void Refresh(Body& body);
    void Unindex(Body& body);
    void Seek(const Body& seeker);
    void Test(const Body& seeker, const Body& other, Vec2 wayBack);
    void Reconcile();
    void Foresee(size_t next) const;
    void Dispatch(Contact& contact);
    void Close(Contact& contact);
    bool IsPresent(const Side& side) const;

    const Ref<LayerMatrix> matrix;
    std::vector<Body> bodies;
    std::array<b2DynamicTree, kLayerCount> trees;
    std::array<Rect, kLayerCount> extents;  // Around all that is in each tree.
    LayerMask occupied = 0;
    uint64_t nextSerial = 0;

    std::vector<Contact> contacts;
    size_t dispatching = 0;
    std::vector<Contact> touching;  // This step's finds, kept for its memory.
};

}  // namespace qm
