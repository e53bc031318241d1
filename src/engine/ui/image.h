#pragma once

#include "engine/render/picture.h"
#include "engine/ui/graphic.h"

namespace qm {

// How a picture without nine-slice borders meets its rectangle. Contain and Cover keep its aspect.
QM_ENUM(ImageFit, Contain, Cover, Stretch, Tile);
// The side from which a partly filled image grows; the radial kinds start at the top.
QM_ENUM(FillFrom, Left, Right, Bottom, Top, Clockwise, Anticlockwise);

// Shows a picture, or a plain colour when `solid`. A picture with borders is nine-sliced.
class Image : public Graphic {
public:
    void Describe(Fields& fields) override;

    const Picture& picture() const { return shown; }
    void SetPicture(Picture picture);
    void SetPicture(std::string_view name) { SetPicture(Picture::Named(name)); }
    void ShowPicture(std::string_view name) override { SetPicture(name); }
    void SetFit(ImageFit value) { fit = value; }
    float fillAmount() const { return fill; }
    void SetFillAmount(float amount) { fill = Clamp01(amount); }
    // Gives the rectangle the picture's own size.
    void SetNativeSize();

    Sizing sizing() const override;
    bool IsEmpty() const override { return !shown; }
    float PreferredWidth() override { return shown.size().x; }
    float PreferredHeight(float width) override { return shown.size().y * Ratio(width, shown.size().x); }

protected:
    void DrawMesh(DrawList& list, const DrawState& state, Color color) override;

private:
    Picture shown;
    Picture greyPicture;  // Stands in while the control it belongs to cannot be used.
    ImageFit fit = ImageFit::Contain;
    FillFrom fillFrom = FillFrom::Left;
    float fill = 1;
    float borderScale = 1;
    bool solid = false;
    bool additive = false;
};

}  // namespace qm
