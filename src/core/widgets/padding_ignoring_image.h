#pragma once

#include "engine/render/picture.h"
#include "engine/ui/graphic.h"

namespace qm {

// Draws a picture without its transparent margins, stretching what is left over the whole rectangle; or, as a
// mesh, the whole picture placed so that what is left fills the rectangle. Pictures are measured in UI units,
// a unit to a pixel, so its native size is the visible part's size.
class PaddingIgnoringImage : public Graphic {
public:
    void Describe(Fields& fields) override;

    void ShowPicture(std::string_view name) override;
    void SetSprite(Picture picture);
    // Stops stretching with its parent, and takes the visible part's size.
    void SetNativeSize();

    Sizing sizing() const override { return sprite ? Sizing::Fixed : Sizing::None; }
    float PreferredWidth() override { return sprite.size().x; }
    float PreferredHeight(float) override { return sprite.size().y; }

    // Left, bottom, right and top of where the visible part goes, in the node's space.
    Rect GetDrawingDimensions() const;
    // Where the whole picture goes when it is drawn as a mesh.
    Rect MeshRect() const;

    Picture sprite;
    Edges padding;  // Atlases keep a picture's margins, so content says how wide they are.
    bool preserveAspect = false;
    bool useSpriteMesh = false;

private:
    Rect VisiblePart() const { return padding.Inset({{0, 0}, sprite.size()}); }
    void DrawMesh(DrawList& list, const DrawState& state, Color color) override;
};

}  // namespace qm
