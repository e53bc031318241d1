#pragma once

#include "core/pools/pooled_object.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"

// Small components that each place, turn or scale their node in one way.
namespace qm {

// Spins steadily.
class RotateObject : public Component {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

    float speed = 0;            // In eighths of a turn per second.
    bool changeRotate = false;  // Clockwise.
};

// Grows or shrinks from its first scale whenever it is enabled.
class ScaleObject : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { cacheScaleValue = node->LocalScale().x; }
    void OnEnable() override;
    void OnDisable() override { scaling.Kill(); }

    float scaleTime = 0;
    float scaleValue = 0;

private:
    float cacheScaleValue = 1;
    Tween scaling;
};

// Follows a target at the distance it started from.
class CameraMovement : public Component {
public:
    void Describe(Fields& fields) override { fields.Require("target", target); }
    void OnStart() override { displacement = node->Position() - target->Position(); }
    void OnLateUpdate() override;

private:
    Ref<Node> target;
    Vec2 displacement{0, 0};
};

// Turns its node, or one bone of its node's skeleton, as a target is turned.
class CopyRotation : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFixedStep() override;

    Ref<Node> target;

private:
    std::string boneName;
    Ref<Node> targetBone;
};

// Holds a world rotation however the nodes above it turn.
class RotationKeeper : public Component {
public:
    // After the movers, which turn units in steps; tweens turn them in frames.
    static constexpr int kOrder = 100;

    void OnFixedStep() override { Straighten(); }
    void OnLateUpdate() override { Straighten(); }

protected:
    virtual float KeptRotation() const = 0;

private:
    void Straighten();
};

// Keeps the bar that hangs on a unit level.
class HealthBar : public RotationKeeper {
public:
    void Describe(Fields& fields) override { fields.Add("direction", direction); }

private:
    float KeptRotation() const override { return direction; }

    float direction = 0;
};

// Turns its node as the main camera is turned, in the steps after anything moved it or a node above it.
// Turning it is such a move, so without a ResetTransformHasChanged on it, it does so in every step.
class AlignToMainCamera : public Component {
public:
    void OnEnable() override { _mainCamera = Camera::Main(); }
    void OnFixedStep() override;

private:
    Ref<Camera> _mainCamera;
};

// Clears the changed flag of a node, its own unless another is named, at the end of every frame.
class ResetTransformHasChanged : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("transform", transform); }
    void OnLateUpdate() override;

private:
    Ref<Node> transform;
};

// Pooled scenery that goes back to where it was made whenever it is taken.
class ParallelGround : public PooledObject {
public:
    void OnCreate() override { startPosition = node->Position(); }
    void OnEnable() override { node->SetPosition(startPosition); }

private:
    Vec2 startPosition{0, 0};
};

}  // namespace qm
