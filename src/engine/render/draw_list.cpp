#include "engine/render/draw_list.h"

#include "engine/render/atlas.h"
#include "engine/render/screen.h"

namespace qm {
namespace {

// Filtering copes with two texels to a pixel; beyond that a smaller copy of the atlas takes over.
constexpr float kMaxTexelsPerPixel = 2.05f;
// How far a shadow's blur reaches beyond its picture, in texels.
constexpr float kShadowSpread = 6;
constexpr float kMaxTilesPerSide = 256;

Atlas::Plane PlaneFor(Blend blend, float texelsPerPixel) {
    if (blend == Blend::Silhouette) return Atlas::Plane::Silhouette;
    if (blend == Blend::Shadow) return Atlas::Plane::Shadow;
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
        return static_cast<std::uint8_t>(Clamp01(channel) * alpha * 255 + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Additive ? 0 : 1)};
}

}  // namespace

void DrawList::Clear() {
    vertexData.clear();
    indexData.clear();
    batchData.clear();
    clips = {Rect{{0, 0}, Screen::size()}};
    currentOpacity = 1;
    covered = 0;
    toPixels = Affine::From(Screen::ToPixels({0, 0}), {1, 0}, Vec2(1, -1) * Screen::pixelScale());
}

void DrawList::PushClip(Rect clip) {
    clips.push_back(clips.back().Intersection(clip));
}

void DrawList::PopClip() {
    if (clips.size() > 1) clips.pop_back();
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
    const Atlas::Plane plane = PlaneFor(paint.blend, texelsPerPixel);
    Rect uv = region.atlas->Coordinates(region, plane).Part(part);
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
    for (const int axis : {0, 1}) {
        const float borders = low[axis] + high[axis];
        if (borders > 0) borderScale = std::min(borderScale, rect.size()[axis] / borders);
    }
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
    if (triangles.empty() || currentOpacity <= 0) return;
    const AtlasRegion& region = picture.region();
    const Affine matrix = toPixels * toScreen;
    // A mesh may bend its picture anywhere; how much the picture is scaled on the whole decides.
    const float texelsPerPixel =
        Ratio(static_cast<float>(region.pixels.width), region.bounds.size().x * Length(matrix.x));
    const Atlas::Plane plane = PlaneFor(blend, texelsPerPixel);
    const Rect uv = picture ? region.atlas->Coordinates(region, plane) : kUnitRect;
    Batch& batch = BatchFor(picture ? &region.atlas->TextureOf(plane) : nullptr);
    for (const int index : triangles) indexData.push_back(batch.vertexCount + index);
    for (const MeshVertex& corner : corners) {
        vertexData.push_back({matrix.Point(corner.position),
                              Premultiplied(corner.color, currentOpacity, blend),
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
    const auto [highest, lowest] =
        std::ranges::minmax(drawn, {}, [](const Vertex& v) { return v.position.y; });
    for (Vertex& vertex : drawn) {
        const float depth = InverseLerp(highest.position.y, lowest.position.y, vertex.position.y);
        const auto tint = Premultiplied(Lerp(top, bottom, depth), 1, Blend::Normal);
        for (size_t i = 0; i < tint.size(); ++i) vertex.color[i] = vertex.color[i] * tint[i] / 255;
    }
}

DrawList::Batch& DrawList::BatchFor(const Texture* texture) {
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
    if (paint.color.a * currentOpacity <= 0 || !rect.Transformed(toScreen).Overlaps(clip())) return;
    const Affine matrix = toPixels * toScreen;
    const auto color = Premultiplied(paint.color, currentOpacity, paint.blend);
    // The device refuses a whole batch over one coordinate that rounding has pushed out of range.
    uv = {glm::clamp(uv.min, 0.0f, 1.0f), glm::clamp(uv.max, 0.0f, 1.0f)};
    Batch& batch = BatchFor(texture);
    vertexData.push_back({matrix.Point(rect.min), color, uv.min});
    vertexData.push_back({matrix.Point({rect.max.x, rect.min.y}), color, {uv.max.x, uv.min.y}});
    vertexData.push_back({matrix.Point(rect.max), color, uv.max});
    vertexData.push_back({matrix.Point({rect.min.x, rect.max.y}), color, {uv.min.x, uv.max.y}});
    for (const int corner : {0, 1, 2, 0, 2, 3}) indexData.push_back(batch.vertexCount + corner);
    batch.vertexCount += 4;
    batch.indexCount += 6;
}

}  // namespace qm
