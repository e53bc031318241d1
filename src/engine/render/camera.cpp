/*
 * Keeps a run's enabled cameras in the order they were enabled, and converts points between
 * screen, viewport and world. The screen conversions go through viewport fractions, and those
 * through the node's own space, centred on the camera. View, used for drawing, takes its own path
 * through Projection.
 */
#include "engine/render/camera.h"

#include "engine/base/run_state.h"
#include "engine/render/screen.h"

namespace qm {
namespace {

struct LiveCameras {
    std::vector<Ref<Camera>> list;
};

Affine Projection(Rect screenRect, float halfHeight) {
    // One scale serves both axes, so shapes keep their proportions: 1080 high with half height 5
    // gives 108 to a world unit.
    return Affine::From(screenRect.center(), {1, 0}, Vec2(Ratio(screenRect.height(), 2 * halfHeight)));
}

}  // namespace

QM_REGISTER(Camera);

Ref<Camera> Camera::Main() {
    const auto& cameras = RunState<LiveCameras>().list;
    return cameras.empty() ? nullptr : cameras.back();
}

Affine Camera::DefaultView() {
    return Projection({{0, 0}, Screen::size()}, kDefaultHalfHeight);
}

void Camera::Describe(Fields& fields) {
    fields.Add("halfHeight", halfHeight);
    fields.Add("background", background);
    fields.Add("viewportMin", viewport.min);
    fields.Add("viewportMax", viewport.max);
}

void Camera::OnEnable() {
    RunState<LiveCameras>().list.push_back(this);
}

void Camera::OnDisable() {
    // Removing the last one makes Main fall back to the one enabled before it.
    std::erase(RunState<LiveCameras>().list, Ref<Camera>(this));
}

Rect Camera::ScreenRect() const {
    return Rect{{0, 0}, Screen::size()}.Part(viewport);
}

float Camera::aspect() const {
    const Rect rect = ScreenRect();
    return Ratio(rect.width(), rect.height());
}

Rect Camera::WorldBounds() const {
    return Rect::Around({0, 0}, ViewSize()).Transformed(node->WorldMatrix());
}

bool Camera::IsVisible(Vec2 worldPoint) const {
    const Vec2 point = WorldToViewport(worldPoint);
    return point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1;
}

Vec2 Camera::ViewportToWorld(Vec2 point) const {
    // With a view of 20 by 10, (1, 0.5) lies at (10, 0) in the node's space.
    return node->ToWorld((point - 0.5f) * ViewSize());
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
    return node->ToLocal(point) / ViewSize() + 0.5f;
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    return ViewportToWorld(ScreenRect().FractionOf(point));
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return ScreenRect().At(WorldToViewport(point));
}

Affine Camera::View() const {
    // Read from the right: world to camera, lens shift along the camera's axes, then the screen.
    return Projection(ScreenRect(), halfHeight) * Affine{.origin = lensShift} * node->DrawMatrix().Inverse();
}

}  // namespace qm
