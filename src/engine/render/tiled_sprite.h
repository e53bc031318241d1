#pragma once

#include "engine/render/picture_renderer.h"

namespace qm {

// Fills a rectangle around the node with a repeating picture, which can scroll.
class TiledSprite : public PictureRenderer {
public:
    TiledSprite() : PictureRenderer(SortingLayer::Background) {}

    void Describe(Fields& fields) override;
    void OnUpdate() override;
    void Draw(DrawList& list, const Affine& view) override;

    Vec2 size{1, 1};      // in world units
    Vec2 tileSize{0, 0};  // zero is the picture's own size
    Vec2 offset{0, 0};    // in tiles; raising y moves the picture down
    Vec2 scroll{0, 0};    // in tiles a second
};

}  // namespace qm
