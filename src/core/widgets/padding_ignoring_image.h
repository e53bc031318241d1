#pragma once

#include "engine/render/picture.h"
#include "engine/ui/anchor.h"
#include "engine/ui/graphic.h"

namespace qm {

// Draws a picture without the transparent margins that its sheet declares, stretching what is left over the
// whole rectangle; or, as a mesh, the whole picture placed so that what is left fills the rectangle.
class PaddingIgnoringImage : public Graphic {
public:
    void Describe(Fields& fields) override;

    void ShowPicture(std::string_view name) override;
    void SetSprite(Picture picture);
    // Stops stretching with its parent, and takes the visible part's size.
    void SetNativeSize();

    // The picture's pixels to a UI unit; 1 without one.
    float pixelsPerUnit() const;
    // A layout gives it the whole picture's size, margins included, and no more room than that.
    Sizing sizing() const override { return sprite ? Sizing::Fixed : Sizing::None; }
    float PreferredWidth() override { return sprite.size().x; }
    float PreferredHeight(float) override { return sprite.size().y; }

    // Left, bottom, right and top of where the visible part goes, in the node's space.
    Rect GetDrawingDimensions() const;
    // Where the whole picture goes when it is drawn as a mesh.
    Rect MeshRect() const;

    Picture sprite;
    bool preserveAspect = false;
    bool useSpriteMesh = false;

private:
    // The margins in UI units.
    Edges Padding() const;
    Rect VisiblePart() const { return Padding().Inset({{0, 0}, sprite.size()}); }
    void DrawMesh(DrawList& list, const DrawState& state, Color color) override;
};

}  // namespace qm
