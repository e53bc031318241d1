#pragma once

#include "engine/render/camera.h"

namespace qm {

// Strictly inside the main camera's view.
bool isVisible(Vec2 worldPosition);
// Where a world position shows, in a UI node's own space. Without a camera, the main one looks.
Vec2 ToScreenPos(const Node& uiNode, Vec2 worldPosition, Ref<Camera> camera = nullptr);

// A component that adapts something, at its start, to how the view's shape differs from the designed one.
class ScreenRatioAdapter : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    // Below 1 on a narrower view.
    float AspectFactor() const;

private:
    Ref<Camera> cam;
    float referenceAspect = 0.5625f;
};

// Shrinks a world object on narrow screens, so that it still fits across.
class ObjectAutoScaler : public ScreenRatioAdapter {
public:
    void OnStart() override { Rescale(); }
    // Each call shrinks again.
    void Rescale() { node->SetLocalScale(node->LocalScale() * std::min(AspectFactor(), 1.0f)); }
};

}  // namespace qm
