/*
 * Gives the main camera's bounds or, without a camera, a 9:16 upright rectangle centred on the
 * origin.
 */
#include "battle/player/units/play_area.h"

#include "engine/render/camera.h"

namespace qm {

Rect PlayArea() {
    if (const Ref<Camera> camera = Camera::Main()) return camera->WorldBounds();
    const Vec2 corner = Vec2(9.0f / 16, 1) * Camera::kDefaultHalfHeight;
    return {-corner, corner};
}

}  // namespace qm
