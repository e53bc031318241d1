/*
 * Each frame it fits a tiled sprite to the camera's view and advances its offset by its own speed
 * times the scroller's map speed, or times 1 without a scroller.
 */
#include "battle/flow/background/full_width_scroll_clound.h"

#include "battle/flow/background/full_width_scroller.h"
#include "engine/render/camera.h"
#include "engine/render/tiled_sprite.h"

namespace qm {

QM_REGISTER(FullWidthScrollClound);

void FullWidthScrollClound::Describe(Fields& fields) {
    fields.Add("scrollSpeed", scrollSpeed);
}

void FullWidthScrollClound::OnCreate() {
    quad = Get<TiledSprite>();
    savedOffset = quad->offset;
}

void FullWidthScrollClound::OnUpdate() {
    CoverView();  // every frame, since the window can be resized
    const Ref<FullWidthScroller> scroller = FullWidthScroller::instance;
    currentOffset = Scrolled(currentOffset, scrollSpeed * (scroller ? scroller->mapSpeed : 1));
    quad->offset = currentOffset;
}

void FullWidthScrollClound::OnDisable() {
    quad->offset = savedOffset;
}

void FullWidthScrollClound::CoverView() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !quad->picture()) return;
    // The larger ratio fills both directions without distortion: a 2 by 1 picture in a 6 by 10
    // view has ratios 3 and 10, and becomes 20 by 10.
    const Vec2 shape = quad->picture().size(), needed = camera->WorldBounds().size() / shape;
    node->SetLocalScale(shape * std::max(needed.x, needed.y));
}

}  // namespace qm
