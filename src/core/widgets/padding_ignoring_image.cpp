#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

namespace qm {
namespace {

// Draws a picture without its transparent margins, stretching what is left over the whole rectangle.
class PaddingIgnoringImage : public Graphic {
public:
    void Describe(Fields& fields) override {
        Graphic::Describe(fields);
        fields.Add("sprite", sprite);
        fields.Add("padding", padding);
        fields.Add("preserveAspect", preserveAspect);
        fields.Operation("SetPicture", &PaddingIgnoringImage::ShowPicture);
        fields.Operation("SetNativeSize", &PaddingIgnoringImage::SetNativeSize);
    }

    void ShowPicture(std::string_view name) override {
        if (ChangeTo(sprite, Picture::Named(name))) ContentChanged();
    }
    void SetNativeSize() {
        if (sprite) rect().SetSize(VisiblePart().size());
    }

    Sizing sizing() const override { return sprite ? Sizing::Fixed : Sizing::None; }
    float PreferredWidth() override { return sprite.size().x; }
    float PreferredHeight(float) override { return sprite.size().y; }

private:
    Rect VisiblePart() const { return padding.Inset({{0, 0}, sprite.size()}); }

    Rect GetDrawingDimensions() const {
        const Rect area = rect().bounds();
        const Vec2 visible = VisiblePart().size();
        if (!preserveAspect || visible.x == 0 || visible.y == 0) return area;
        const Vec2 fitted = visible * std::min(area.size().x / visible.x, area.size().y / visible.y);
        // The pivot is the origin, so scaling about that shares out the spare room by the pivot.
        const Vec2 share(Ratio(fitted.x, area.size().x), Ratio(fitted.y, area.size().y));
        return {area.min * share, area.max * share};
    }

    void DrawMesh(DrawList& list, const DrawState& state, Color color) override {
        if (!sprite) return list.Quad(sprite, ToScreen(state), rect().bounds(), color);
        const Rect part = VisiblePart();
        list.Quad(sprite, ToScreen(state), GetDrawingDimensions(),
                  {part.min / sprite.size(), part.max / sprite.size()}, color);
    }

    Picture sprite;
    Edges padding;  // Atlases keep a picture's margins, so content says how wide they are.
    bool preserveAspect = false;
};

QM_REGISTER(PaddingIgnoringImage);

}  // namespace
}  // namespace qm
