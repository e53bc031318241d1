#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/tween/visual.h"

namespace qm {

// What sprites, lines and particles share: a picture, a tint, and whether they add light or cover.
class PictureRenderer : public Renderer, public Visual {
public:
    void Describe(Fields& fields) override;
    void Preload() const override { shownPicture.Preload(); }

    const Picture& picture() const { return shownPicture; }
    void SetPicture(Picture value) {
        shownPicture = std::move(value);
        OnPictureChanged();
    }
    void ShowPicture(std::string_view name) override;
    Color color() const override { return tint; }
    void SetColor(Color value) override { tint = value; }

    bool additive = false;

protected:
    using Renderer::Renderer;

    Blend blend() const { return additive ? Blend::Additive : Blend::Normal; }
    // After the picture shown is another, but for one read with the fields.
    virtual void OnPictureChanged() {}

private:
    Picture shownPicture;
    Color tint = kWhite;
};

// The mean of a transform's two scale factors, for lengths that have no direction.
inline float UniformScale(const Affine& matrix) {
    return std::sqrt(std::abs(matrix.x.x * matrix.y.y - matrix.x.y * matrix.y.x));
}

}  // namespace qm
