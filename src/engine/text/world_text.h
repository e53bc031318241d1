#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"
#include "engine/tween/visual.h"

namespace qm {

// A label in the world, such as a score that floats up from a kill. Its size and outline are in UI units.
class WorldText : public Renderer, public Visual {
public:
    WorldText() : Renderer(SortingLayer::Overlay) {}

    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const Affine& view) override;

    const std::string& text() const { return shownText; }
    void SetText(std::string value) { shownText = std::move(value); }
    Color color() const override { return paint.color; }
    void SetColor(Color value) override { paint.color = value; }

private:
    std::string shownText;
    TextStyle style{.wrap = false};
    TextPaint paint{.outline = 4};
};

}  // namespace qm
