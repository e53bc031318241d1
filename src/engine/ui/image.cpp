/*
 * Draws a picture or a plain area, in whole or filled in part. DrawMesh chooses the picture and
 * tint, fits the area, and then takes one of four ways: a sector, a sliced, a tiled or a plain
 * quad. Areas and texture parts are handled as fractions from 0 to 1, so that one FilledPart can
 * cut both alike.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_list.h"

namespace qm {

QM_REGISTER(Image);

namespace {

constexpr Color kGreyedTint{0.6f, 0.62f, 0.68f, 1};

// The largest middle part of `outer` that has the aspect of `inner`, in fractions.
Rect Inscribed(Vec2 inner, Vec2 outer) {
    // For an inner size of 100 by 100 and an outer of 200 by 100 the scale is 1 and the half size
    // (0.25, 0.5), which gives the part from (0.25, 0) to (0.75, 1).
    const float scale = std::min(Ratio(outer.x, inner.x), Ratio(outer.y, inner.y));
    const Vec2 half = Vec2(Ratio(inner.x, outer.x), Ratio(inner.y, outer.y)) * scale / 2.0f;
    return {0.5f - half, 0.5f + half};
}

Rect FilledPart(FillFrom from, float fill) {
    Rect part = kUnitRect;
    if (from == FillFrom::Left) part.max.x = fill;
    // A fill of 0.25 from the right leaves x from 0.75 to 1.
    if (from == FillFrom::Right) part.min.x = 1 - fill;
    if (from == FillFrom::Bottom) part.max.y = fill;
    if (from == FillFrom::Top) part.min.y = 1 - fill;
    return part;
}

// A fan from the middle, with a spoke to every corner that the sweep passes.
void DrawSector(DrawList& list, const Picture& picture, const Affine& toScreen, Rect area, float degrees,
                Paint paint) {
    constexpr float kSpokeDegrees = 45, kTop = 90;
    std::vector<MeshVertex> corners{{area.center(), {0.5f, 0.5f}, paint.color}};
    std::vector<int> triangles;
    // A sweep of 100 degrees takes 3 steps, with spokes at 0, 45, 90 and 100 degrees; MoveTowards
    // stops the last one at the end of the sweep.
    const int spokes = CeilToInt(std::abs(degrees) / kSpokeDegrees);
    for (int i = 0; i <= spokes; ++i) {
        const Vec2 ray = Direction(kTop + MoveTowards(0.0f, degrees, i * kSpokeDegrees));
        // Dividing by the larger component stretches the ray to the edge of the square: at 45
        // degrees it ends in the corner (1, 1).
        const Vec2 uv = 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
        corners.push_back({area.At(uv), uv, paint.color});
        // Corner 0 is the middle, so spoke i is corner i + 1 and each triangle joins it to the
        // spoke before.
        if (i > 0) triangles.insert(triangles.end(), {0, i, i + 1});
    }
    list.Mesh(picture, toScreen, corners, triangles, paint.blend);
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("picture", shown);
    fields.Add("greyPicture", greyPicture);
    fields.Add("fit", fit);
    fields.Add("fillFrom", fillFrom);
    fields.Add("fillAmount", fill);
    fields.Add("borderScale", borderScale);
    fields.Add("solid", solid);
    fields.Add("additive", additive);
    fields.Operation("SetPicture", &Image::ShowPicture);
    fields.Operation("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetPicture(Picture picture) {
    if (ChangeTo(shown, picture)) ContentChanged();
}

void Image::SetNativeSize() {
    if (shown) rect().SetSize(shown.size());
}

Sizing Image::sizing() const {
    // Only an unsliced picture shown with Contain has a fixed size of its own.
    return solid || fit != ImageFit::Contain || shown.slice().any() ? Sizing::None : Sizing::Fixed;
}

void Image::DrawMesh(DrawList& list, const DrawState& state, Color color) {
    if ((!shown && !solid) || fill <= 0) return;
    const Picture& picture = state.greyed && greyPicture ? greyPicture : shown;
    // The grey tint is used only when no grey picture stands in.
    const Paint paint(state.greyed && !greyPicture ? color * kGreyedTint : color,
                      additive ? Blend::Additive : Blend::Normal);
    const Affine toScreen = ToScreen(state);
    const bool sliced = picture.slice().any();
    Rect area = rect().bounds();
    if (picture && !sliced && fit == ImageFit::Contain)
        area = area.Part(Inscribed(picture.size(), area.size()));

    // Taken before the slices are looked at, so a sector ignores them. A clockwise fill of 0.25
    // sweeps -90 degrees from the top.
    if (fillFrom == FillFrom::Clockwise || fillFrom == FillFrom::Anticlockwise) {
        return DrawSector(list, picture, toScreen, area,
                          fill * (fillFrom == FillFrom::Clockwise ? -360 : 360), paint);
    }
    const Rect filled = FilledPart(fillFrom, fill);
    if (sliced) {
        // The full area is drawn under a clip, because drawing a smaller one would move the
        // borders instead of cutting them off.
        if (fill < 1) list.PushClip(area.Part(filled).Transformed(toScreen));
        list.Sliced(picture, toScreen, area, paint, borderScale);
        if (fill < 1) list.PopClip();
    } else if (picture && fit == ImageFit::Tile) {
        list.Tiled(picture, toScreen, area.Part(filled), picture.size(), {0, 0}, paint);
    } else {
        const Rect part =
            picture && fit == ImageFit::Cover ? Inscribed(area.size(), picture.size()) : kUnitRect;
        // Cutting area and texture by the same fractions reveals the picture without squeezing it.
        list.Quad(picture, toScreen, area.Part(filled), part.Part(filled), paint);
    }
}

}  // namespace qm
