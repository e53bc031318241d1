/*
 * Collects a frame's quads and meshes as vertices in output pixels, with opacity and fades already
 * worked into their colours. Quad picks the atlas plane by how much the picture is shrunk; Sliced
 * and Tiled cut their rectangle into pieces for Quad. Quad and Blit end in AddQuad, which drops
 * what is invisible, finds the batch and cuts for fades, while Mesh adds its triangles itself.
 * Clear must start a frame, since it takes over the screen's size and resets clips, fades and
 * opacity.
 */
#include "engine/render/draw_list.h"

#include "engine/render/atlas.h"
#include "engine/render/screen.h"

namespace qm {
namespace {

// Filtering copes with two texels to a pixel; beyond that a smaller copy of the atlas takes over.
constexpr float kMaxTexelsPerPixel = 2.05f;
// How far a shadow's blur reaches beyond its picture, in texels.
constexpr float kShadowSpread = 6;
// Tiled enlarges its tiles to keep to this, which also rules out tiles of zero size: a rect 1024
// wide gets tiles of 4 at least.
constexpr float kMaxTilesPerSide = 256;
// Quads are cut for this many of the outermost fades at most; those within them fade at the corners only.
constexpr size_t kMostFadesCut = 3;

Atlas::Plane PlaneFor(Blend blend, float texelsPerPixel) {
    if (blend == Blend::Silhouette) return Atlas::Plane::Silhouette;
    if (blend == Blend::Shadow) return Atlas::Plane::Shadow;
    // Each smaller plane takes over at double the ratio: 3 texels per pixel use Half, 6 Quarter
    // and 10 Eighth. With HalfScreen, Full is ruled out whatever the ratio.
    if (texelsPerPixel <= kMaxTexelsPerPixel && !Atlas::HalfScreen()) return Atlas::Plane::Full;
    if (texelsPerPixel <= 2 * kMaxTexelsPerPixel) return Atlas::Plane::Half;
    return texelsPerPixel <= 4 * kMaxTexelsPerPixel ? Atlas::Plane::Quarter : Atlas::Plane::Eighth;
}

Vec2 Texels(const AtlasRegion& region) {
    return Vec2(region.pixels.width, region.pixels.height);
}

std::array<std::uint8_t, 4> Premultiplied(Color color, float opacity, Blend blend) {
    const float alpha = Clamp01(color.a * opacity);
    const auto byte = [&](float channel) {
        // Half-opaque red gives 128, 0, 0, 128, or a last byte of 0 when additive, so that it adds
        // light and hides nothing beneath.
        return static_cast<std::uint8_t>(Clamp01(channel) * alpha * 255 + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Additive ? 0 : 1)};
}

}  // namespace

void DrawList::Clear() {
    vertexData.clear();
    indexData.clear();
    batchData.clear();
    // The whole screen is the bottom clip, so clip() has something to return even with nothing
    // pushed; PopClip never removes it.
    clips = {Rect{{0, 0}, Screen::size()}};
    fades.clear();
    currentOpacity = 1;
    covered = 0;
    // The height is negated, as screen space runs upwards and output pixels downwards.
    toPixels = Affine::From(Screen::ToPixels({0, 0}), {1, 0}, Vec2(1, -1) * Screen::pixelScale());
}

void DrawList::PushClip(Rect clip) {
    clips.push_back(clips.back().Intersection(clip));
}

void DrawList::PopClip() {
    if (clips.size() > 1) clips.pop_back();
}

void DrawList::PushFade(float opaque, float clear) {
    // Stored in output pixels, because FadeAt is asked about vertices already converted.
    fades.push_back({toPixels.Point({0, opaque}).y, toPixels.Point({0, clear}).y});
}

void DrawList::PopFade() {
    if (!fades.empty()) fades.pop_back();
}

float DrawList::FadeAt(float pixelY) const {
    float kept = 1;
    // Shares multiply: two fades that each leave a half leave a quarter together.
    for (const Fade& fade : fades) kept *= 1 - Clamp01(InverseLerp(fade.opaque, fade.clear, pixelY));
    return kept;
}

void DrawList::Quad(const Picture& picture, const Affine& toScreen, Rect rect, Paint paint) {
    Quad(picture, toScreen, rect, kUnitRect, paint);
}

void DrawList::Quad(const Picture& picture, const Affine& toScreen, Rect rect, Rect part, Paint paint) {
    if (!picture) return AddQuad(nullptr, toScreen, rect, part, paint);
    const AtlasRegion& region = picture.region();
    const Vec2 texels = glm::abs(Texels(region) * part.size());
    const Vec2 pixels = glm::abs(rect.size()) * Vec2(Length(toScreen.x), Length(toScreen.y)) * toPixels.x.x;
    // The less shrunken side decides, which keeps stretched pictures sharp.
    const float texelsPerPixel = std::min(Ratio(texels.x, pixels.x), Ratio(texels.y, pixels.y));
    // 200 by 200 texels on 100 by 50 pixels give 2 and 4, and 2 decides.
    const Atlas::Plane plane = PlaneFor(paint.blend, texelsPerPixel);
    Rect uv = region.atlas->Coordinates(region, plane).Part(part);
    // Rectangle and uv grow by the same share, so the picture stays in place: one 60 texels wide
    // grows by a tenth on either side. A mere part is left as it is, since its blur would run over
    // the neighbouring parts.
    if (paint.blend == Blend::Shadow && part == kUnitRect) {
        const Rect withBlur = kUnitRect.Grown(kShadowSpread / texels);
        rect = rect.Part(withBlur);
        uv = uv.Part(withBlur);
    }
    AddQuad(&region.atlas->TextureOf(plane), toScreen, rect, uv, paint);
}

void DrawList::Sliced(const Picture& picture, const Affine& toScreen, Rect rect, Paint paint,
                      float borderScale) {
    const Borders slice = picture.slice();
    if (!slice.any()) return Quad(picture, toScreen, rect, paint);
    if (rect.empty()) return;
    const Vec2 low(slice.left, slice.bottom), high(slice.right, slice.top);
    // The scale that fits the tighter axis goes for both, so borders of 20 and 20 in a width of 30
    // shrink to 0.75 in height too.
    for (const int axis : {0, 1}) {
        const float borders = low[axis] + high[axis];
        if (borders > 0) borderScale = std::min(borderScale, rect.size()[axis] / borders);
    }
    // Four lines for both axes at once: x values bound the columns and y values the rows. `cuts`
    // holds the same lines in uv, where the border scale plays no part.
    const Vec2 edges[] = {rect.min, rect.min + low * borderScale, rect.max - high * borderScale, rect.max};
    const Vec2 cuts[] = {{0, 0}, low / picture.size(), 1.0f - high / picture.size(), {1, 1}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            if (!cell(edges).empty()) Quad(picture, toScreen, cell(edges), cell(cuts), paint);
        }
    }
}

void DrawList::Tiled(const Picture& picture, const Affine& toScreen, Rect rect, Vec2 tileSize, Vec2 offset,
                     Paint paint) {
    if (rect.empty()) return;
    tileSize = glm::max(tileSize, rect.size() / kMaxTilesPerSide);
    // Starts up to a tile outside `rect`, so that `offset` falls on its corner: 0.25 with tiles of
    // 100 starts 25 before it. Tiles at the rim are cut below, picture and all.
    const Vec2 start = rect.min - Vec2(Repeat(offset.x, 1), Repeat(offset.y, 1)) * tileSize;
    const Vec2 count = (rect.max - start) / tileSize;
    for (int row = 0; row < CeilToInt(count.y); ++row) {
        for (int column = 0; column < CeilToInt(count.x); ++column) {
            const Rect tile{start + Vec2(column, row) * tileSize,
                            start + Vec2(column + 1, row + 1) * tileSize};
            const Rect shown = tile.Intersection(rect);
            if (shown.empty()) continue;
            Quad(picture, toScreen, shown, {tile.FractionOf(shown.min), tile.FractionOf(shown.max)}, paint);
        }
    }
}

void DrawList::Mesh(const Picture& picture, const Affine& toScreen, std::span<const MeshVertex> corners,
                    std::span<const int> triangles, Blend blend) {
    // Leaves before BatchFor, so that a mesh with nothing to show starts no batch.
    if (triangles.empty() || currentOpacity <= 0) return;
    const AtlasRegion& region = picture.region();
    const Affine matrix = toPixels * toScreen;
    // A mesh may bend its picture anywhere; how much the picture is scaled on the whole decides.
    const float texelsPerPixel =
        Ratio(static_cast<float>(region.pixels.width), region.bounds.size().x * Length(matrix.x));
    const Atlas::Plane plane = PlaneFor(blend, texelsPerPixel);
    const Rect uv = picture ? region.atlas->Coordinates(region, plane) : kUnitRect;
    Batch& batch = BatchFor(picture ? &region.atlas->TextureOf(plane) : nullptr);
    // Indices count from the batch's first vertex, so they need vertexCount as it was before these
    // corners.
    for (const int index : triangles) indexData.push_back(batch.vertexCount + index);
    for (const MeshVertex& corner : corners) {
        const Vec2 at = matrix.Point(corner.position);
        // A mesh is faded at its corners, which is close enough for the fine ones that the game draws.
        vertexData.push_back({at, Premultiplied(corner.color, currentOpacity * FadeAt(at.y), blend),
                              uv.At(glm::clamp(corner.uv, 0.0f, 1.0f))});
    }
    batch.vertexCount += Count(corners);
    batch.indexCount += Count(triangles);
}

void DrawList::Blit(const Texture& texture, const Affine& toScreen, Rect rect, Rect texels, Color color) {
    const Vec2 size(texture.width(), texture.height());
    AddQuad(&texture, toScreen, rect, {texels.min / size, texels.max / size}, color);
}

void DrawList::Shade(int firstVertex, Color top, Color bottom) {
    const std::span<Vertex> drawn = std::span(vertexData).subspan(firstVertex);
    if (drawn.empty()) return;
    // Output pixels run downwards, so the least y is the highest point. Both are copies, untouched
    // by the tinting below.
    const auto [highest, lowest] =
        std::ranges::minmax(drawn, {}, [](const Vertex& v) { return v.position.y; });
    for (Vertex& vertex : drawn) {
        const float depth = InverseLerp(highest.position.y, lowest.position.y, vertex.position.y);
        const auto tint = Premultiplied(Lerp(top, bottom, depth), 1, Blend::Normal);
        // The tint is premultiplied too and its alpha scales the alpha, so the colours stay
        // premultiplied.
        for (size_t i = 0; i < tint.size(); ++i) vertex.color[i] = vertex.color[i] * tint[i] / 255;
    }
}

DrawList::Batch& DrawList::BatchFor(const Texture* texture) {
    // The first test also holds for an empty list, so back() is reached only with a batch to look
    // at. Comparing with `covered` keeps new triangles out of batches under the cover.
    if (Count(batchData) == covered || batchData.back().texture.get() != texture ||
        batchData.back().clip != clip()) {
        batchData.push_back({.texture = texture ? texture->Share() : nullptr,
                             .clip = clip(),
                             .firstVertex = Count(vertexData),
                             .firstIndex = Count(indexData)});
    }
    return batchData.back();
}

void DrawList::AddQuad(const Texture* texture, const Affine& toScreen, Rect rect, Rect uv, Paint paint) {
    // Tested in screen space, where the clip lies, and before a batch is looked up, so that hidden
    // quads do not split batches.
    if (paint.color.a * currentOpacity <= 0 || !rect.Transformed(toScreen).Overlaps(clip())) return;
    const Affine matrix = toPixels * toScreen;
    const auto color = Premultiplied(paint.color, currentOpacity, paint.blend);
    // The device refuses a whole batch over one coordinate that rounding has pushed out of range.
    uv = {glm::clamp(uv.min, 0.0f, 1.0f), glm::clamp(uv.max, 0.0f, 1.0f)};
    Batch& batch = BatchFor(texture);
    const auto corners = [&](Rect part, Rect partUv) {
        return std::array<Vertex, 4>{
            Vertex{matrix.Point(part.min), color, partUv.min},
            Vertex{matrix.Point({part.max.x, part.min.y}), color, {partUv.max.x, partUv.min.y}},
            Vertex{matrix.Point(part.max), color, partUv.max},
            Vertex{matrix.Point({part.min.x, part.max.y}), color, {partUv.min.x, partUv.max.y}}};
    };
    if (fades.empty()) return AddFaded(corners(rect, uv), batch);
    // Where a quad stands upright, it is cut where a fade begins or ends, so that the fade runs true across
    // it; colours only change evenly between corners.
    std::array<float, 2 * kMostFadesCut + 1> cuts{};
    int count = 0;
    // The last test keeps the division by matrix.y.y below from meeting zero.
    if (matrix.x.y == 0 && matrix.y.x == 0 && matrix.y.y != 0) {
        for (const Fade& fade : std::span(fades).first(std::min<size_t>(fades.size(), kMostFadesCut))) {
            for (const float pixelY : {fade.opaque, fade.clear}) {
                // The fade's height goes back into the quad's own coordinates, then becomes a
                // fraction of its height.
                const float at = InverseLerp(rect.min.y, rect.max.y, (pixelY - matrix.origin.y) / matrix.y.y);
                if (at > 0 && at < 1) cuts[count++] = at;
            }
        }
    }
    cuts[count++] = 1;
    std::sort(cuts.begin(), cuts.begin() + count);
    float from = 0;
    for (const float to : std::span(cuts).first(count)) {
        // Equal cuts would give an empty strip. Cuts 0.3 and 0.6 give strips 0 to 0.3, 0.3 to 0.6
        // and 0.6 to 1.
        if (to <= from) continue;
        const Rect share{{0, from}, {1, to}};
        AddFaded(corners(rect.Part(share), uv.Part(share)), batch);
        from = to;
    }
}

void DrawList::AddFaded(std::array<Vertex, 4> corners, Batch& batch) {
    for (Vertex& corner : corners) {
        const float kept = FadeAt(corner.position.y);
        if (kept < 1) {
            for (std::uint8_t& channel : corner.color)
                channel = static_cast<std::uint8_t>(channel * kept + 0.5f);
        }
        vertexData.push_back(corner);
    }
    // Two triangles share the diagonal between corners 0 and 2, numbered before the count is
    // raised.
    for (const int corner : {0, 1, 2, 0, 2, 3}) indexData.push_back(batch.vertexCount + corner);
    batch.vertexCount += 4;
    batch.indexCount += 6;
}

}  // namespace qm
