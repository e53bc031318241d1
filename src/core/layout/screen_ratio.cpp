/*
 * Answers questions about the view through a given camera or the main one, and gives adapters
 * their scale factor.
 */
#include "core/layout/screen_ratio.h"

#include "engine/render/screen.h"

namespace qm {

QM_REGISTER(ObjectAutoScaler);

bool isVisible(Vec2 worldPosition) {
    return Camera::Main()->IsVisible(worldPosition);
}

Vec2 ToScreenPos(const Node& uiNode, Vec2 worldPosition, Ref<Camera> camera) {
    return uiNode.ToLocal((camera ? camera : Camera::Main())->WorldToScreen(worldPosition));
}

void ScreenRatioAdapter::Describe(Fields& fields) {
    fields.Add("cam", cam);
    fields.Add("referenceAspect", referenceAspect);
}

float ScreenRatioAdapter::AspectFactor() const {
    const Ref<Camera> camera = cam ? cam : Camera::Main();
    // An aspect of 0.45 against the reference 0.5625 gives 0.8. With no camera at all, the
    // screen's shape is used.
    return Ratio(camera ? camera->aspect() : Screen::width() / Screen::height(), referenceAspect);
}

}  // namespace qm
