#pragma once

#include <span>
#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace qm {

// A trigger shape that moves, turns and scales with its node. While it is live, the components of its node
// hear of every collider that it touches, as far as the `LayerMatrix` pairs their nodes' layers.
class Collider : public Component {
public:
    void OnCreate() override { Reshape(); }
    void OnEnable() override;
    void OnDisable() override;

    // Measured over the last fixed step, whatever moved the node.
    Vec2 velocity() const;
    // The box around the shape, in the world.
    Rect bounds() const { return shape.BoundsAt(node->WorldMatrix()); }

protected:
    // Builds `shape`, in the node's space, from the kind's fields.
    virtual void Reshape() = 0;
    // The same, after a field has changed: a collider in play tells the contact world too.
    void Refit();

    Shape shape;

private:
    friend class ContactWorld;

    static constexpr int kNoSlot = -1;

    int slot = kNoSlot;
};

class CircleCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    float radius() const { return circleRadius; }
    void SetRadius(float radius);

private:
    void Reshape() override { shape.SetCircle(offset, circleRadius); }

    float circleRadius = 0.5f;
    Vec2 offset{0, 0};
};

class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec2 size() const { return boxSize; }
    void SetSize(Vec2 size);

private:
    void Reshape() override { shape.SetBox(offset, boxSize); }

    Vec2 boxSize{1, 1};
    Vec2 offset{0, 0};
};

// A closed outline, which may be concave but must not cross itself.
class PolygonCollider : public Collider {
public:
    void Describe(Fields& fields) override { fields.Require("points", outline); }

private:
    // Is cut into triangles once, as the template loads.
    struct Outline : Shape {
        void Read(const Source& source);
    };

    void Reshape() override { shape = outline; }

    Outline outline;
};

// An open line through points, twice as thick as its `edgeRadius`.
class EdgeCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    void SetPoints(std::span<const Vec2> points);
    void SetEdgeRadius(float radius);

private:
    void Reshape() override { shape.SetLine(points, edgeRadius); }

    std::vector<Vec2> points;
    float edgeRadius = 0;
};

}  // namespace qm
