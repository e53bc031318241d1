#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/text/text_layout.h"

using PangoContext = struct _PangoContext;
using PangoLayout = struct _PangoLayout;

namespace qm {

// The pixels of a paragraph at one scale: its letters, and below them its outline if it has one.
class ParagraphTexture final : public Texture {
public:
    struct Look {
        float scale = 1;  // pixels per unit
        float outline = 0;
        Color color = kWhite;  // of the letters that no tag colours

        bool operator==(const Look&) const = default;
    };

    // `area` is the part of the paragraph to hold, in whole pixels at the look's scale.
    ParagraphTexture(std::shared_ptr<PangoLayout> layout, Vec2 origin, Look look, Rect area);

    Rect area() const { return {pixelArea.min / look.scale, pixelArea.max / look.scale}; }
    // Where a part of the area lies in the texture.
    Rect Texels(Rect part, bool outline) const;
    Bitmap Rasterize() const override;

private:
    std::shared_ptr<PangoLayout> layout;
    Vec2 origin;
    Look look;
    Rect pixelArea;
};

// One text, shaped and broken into lines. Its coordinates are UI units from its top left corner, y up.
class Paragraph {
public:
    Paragraph(PangoContext* context, std::string_view source, const TextStyle& style, Vec2 box);

    const TextMetrics& metrics() const { return measured; }
    bool hasColorTags() const { return colorTags; }
    const ParagraphTexture& TextureFor(ParagraphTexture::Look look);

    // The rectangles that hold the first characters, in reading order.
    std::vector<Rect> Revealed(int characters) const;
    Rect Caret(int offset) const;
    int OffsetAt(Vec2 point) const;

private:
    std::shared_ptr<PangoLayout> layout;
    TextMetrics measured;
    Vec2 origin{};  // of the top left corner within the layout, y down
    Rect ink;
    bool colorTags = false;
    std::vector<std::pair<ParagraphTexture::Look, std::shared_ptr<ParagraphTexture>>> textures;
};

}  // namespace qm
