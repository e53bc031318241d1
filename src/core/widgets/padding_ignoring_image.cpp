/*
 * Draws a picture so that its visible part, without the transparent padding, fills the element.
 * GetDrawingDimensions finds the area to fill, and DrawMesh either crops the picture to its
 * visible part or uses MeshRect to draw all of it, with the padding hanging over the edges.
 */
#include "core/widgets/padding_ignoring_image.h"

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui_rect.h"

namespace qm {
namespace {

Vec2 Share(Vec2 part, Vec2 whole) {
    return {Ratio(part.x, whole.x), Ratio(part.y, whole.y)};
}

}  // namespace

QM_REGISTER(PaddingIgnoringImage);

void PaddingIgnoringImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("sprite", sprite);
    fields.Add("preserveAspect", preserveAspect);
    fields.Add("useSpriteMesh", useSpriteMesh);
    fields.Operation("SetPicture", &PaddingIgnoringImage::ShowPicture);
    fields.Operation("SetNativeSize", &PaddingIgnoringImage::SetNativeSize);
}

void PaddingIgnoringImage::ShowPicture(std::string_view name) {
    SetSprite(Picture::Named(name));
}

void PaddingIgnoringImage::SetSprite(Picture picture) {
    if (ChangeTo(sprite, std::move(picture))) ContentChanged();
}

float PaddingIgnoringImage::pixelsPerUnit() const {
    // A region 200 pixels wide on a sprite 100 units wide gives 2, so 10 pixels of padding are 5
    // units.
    return sprite ? Ratio(static_cast<float>(sprite.region().pixels.width), sprite.size().x) : 1;
}

Edges PaddingIgnoringImage::Padding() const {
    if (!sprite) return {};
    const Borders& pixels = sprite.region().padding;
    const float perUnit = pixelsPerUnit();
    return {.low = Vec2(pixels.left, pixels.bottom) / perUnit,
            .high = Vec2(pixels.right, pixels.top) / perUnit};
}

void PaddingIgnoringImage::SetNativeSize() {
    if (!sprite) return;
    Anchor anchor = rect().anchor();
    // Both anchors are brought to one point first, so that the size does not depend on stretching
    // with the parent.
    anchor.max = anchor.min;
    rect().SetAnchor(anchor);
    rect().SetSize(VisiblePart().size());
    ContentChanged();
}

Rect PaddingIgnoringImage::GetDrawingDimensions() const {
    Rect area = rect().bounds();
    const Vec2 visible = sprite ? VisiblePart().size() : Vec2(0, 0);
    // Leaving here on an empty visible part also avoids dividing zero by zero below.
    if (!preserveAspect || visible == Vec2(0, 0)) return area;
    const Vec2 size = area.size();
    // The bounds are measured from the pivot, so -50 to 50 gives a share of 0.5.
    const Vec2 pivot = Share(-area.min, size);
    const float ratio = visible.x / visible.y;
    // The slack is split by the pivot. A square picture in a centred 200 by 100 area has ratio 1
    // against 2, so its width becomes 100 and x runs from -50 to 50.
    if (ratio > size.x / size.y) {
        const float height = size.x / ratio;
        area.min.y += (size.y - height) * pivot.y;
        area.max.y = area.min.y + height;
    } else {
        const float width = ratio * size.y;
        area.min.x += (size.x - width) * pivot.x;
        area.max.x = area.min.x + width;
    }
    return area;
}

Rect PaddingIgnoringImage::MeshRect() const {
    const Vec2 size = GetDrawingDimensions().size();
    const Rect bounds = rect().bounds();
    const Vec2 pivot = Share(-bounds.min, bounds.size());
    const Vec2 visible = VisiblePart().size();
    // The picture's pivot, from the visible part's lower left corner, as a share of that part.
    const Vec2 spritePivot = Share(-sprite.bounds().min - Padding().low, visible);
    // Scales the visible part to the area and lines up their corners. On one axis, with area 100,
    // pivot 0.5, visible 50, sprite bounds -30 to 30 and low padding 5, the ends land at -60 and
    // 60: 10 units of padding on each side.
    const auto place = [&](Vec2 vertex) {
        return size * Share(vertex, visible) - size * (pivot - spritePivot);
    };
    return {place(sprite.bounds().min), place(sprite.bounds().max)};
}

void PaddingIgnoringImage::DrawMesh(DrawList& list, const DrawState& state, Color color) {
    if (!sprite) return list.Quad(sprite, ToScreen(state), GetDrawingDimensions(), color);
    // MeshRect includes the padding, so the whole picture is mapped, from 0 to 1.
    if (useSpriteMesh) return list.Quad(sprite, ToScreen(state), MeshRect(), {{0, 0}, {1, 1}}, color);
    const Rect part = VisiblePart();
    list.Quad(sprite, ToScreen(state), GetDrawingDimensions(),
              {part.min / sprite.size(), part.max / sprite.size()}, color);
}

}  // namespace qm
