/*
 * Fills a rectangle centred on the node with a repeating picture, whose offset each update moves
 * on by the scroll.
 */
#include "engine/render/tiled_sprite.h"

namespace qm {

QM_REGISTER(TiledSprite);

void TiledSprite::Describe(Fields& fields) {
    PictureRenderer::Describe(fields);
    fields.Add("size", size);
    fields.Add("tileSize", tileSize);
    fields.Add("offset", offset);
    fields.Add("scroll", scroll);
}

void TiledSprite::OnUpdate() {
    // Whole tiles look the same, so only the fraction is kept and the offset never grows large
    // enough to lose precision.
    offset = glm::fract(offset + scroll * Time::Delta());
}

void TiledSprite::Draw(DrawList& list, const Affine& view) {
    if (!picture()) return;
    const Vec2 tile = tileSize == Vec2(0, 0) ? picture().size() / kUnitsPerWorldUnit : tileSize;
    // Counting from the middle keeps the picture still when the size changes.
    const Vec2 cornerOffset = offset + 0.5f - size / tile / 2.0f;
    // Three tiles across with no offset start at 0.5 - 1.5 = -1, which centres a tile on the node.
    list.Tiled(picture(), ToScreen(view), Rect::Around({0, 0}, size), tile, cornerOffset, {color(), blend()});
}

}  // namespace qm
