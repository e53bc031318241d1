#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/rect.h"
#include "engine/render/picture.h"

namespace qm {

class Texture;

enum class Blend {
    Normal,
    Additive,
    Silhouette,  // the picture's outline, filled with the colour
    Shadow,      // a blurred silhouette
};

// How to colour what is drawn. A Color converts to it.
struct Paint {
    Paint(Color color = {1, 1, 1, 1}, Blend blend = Blend::Normal) : color(color), blend(blend) {}

    Color color;
    Blend blend;
};

// A corner of a mesh. `uv` runs over the picture from (0, 0) at its bottom left to (1, 1).
struct MeshVertex {
    Vec2 position{};
    Vec2 uv{};
    Color color{1, 1, 1, 1};
};

// One frame's triangles in drawing order, batched by texture and clip rectangle. Each call takes a matrix
// from its own coordinates to screen space. An empty picture draws plain colour.
class DrawList {
public:
    // Stretches the picture, or the `part` of it given in uv, over `rect`.
    void Quad(const Picture& picture, const Affine& toScreen, Rect rect, Paint paint = {});
    void Quad(const Picture& picture, const Affine& toScreen, Rect rect, Rect part, Paint paint);
    // Stretches all but the picture's borders, which shrink evenly when `rect` has no room for them.
    void Sliced(const Picture& picture, const Affine& toScreen, Rect rect, Paint paint = {},
                float borderScale = 1);
    // Repeats the picture over `rect`. `offset` is the uv at its bottom left corner.
    void Tiled(const Picture& picture, const Affine& toScreen, Rect rect, Vec2 tileSize, Vec2 offset,
               Paint paint = {});
    void Mesh(const Picture& picture, const Affine& toScreen, std::span<const MeshVertex> corners,
              std::span<const int> triangles, Blend blend = Blend::Normal);
    // Draws the `texels` of a texture that is no picture, such as rendered text; `texels.min` goes to
    // `rect.min`.
    void Blit(const Texture& texture, const Affine& toScreen, Rect rect, Rect texels, Color color);

    // Tints what has been drawn since there were `firstVertex` vertices, from its highest point to its
    // lowest.
    void Shade(int firstVertex, Color top, Color bottom);

    // Clips nest: each is cut down to the one before. They are in screen space.
    void PushClip(Rect clip);
    void PopClip();
    Rect clip() const { return clips.back(); }
    // Fades what is drawn from here on along the screen's height: opaque at `opaque` and clear at `clear`,
    // both heights in screen space, and clear beyond. Fades nest, and each takes its share.
    void PushFade(float opaque, float clear);
    void PopFade();
    // Multiplies the opacity of everything drawn.
    float opacity() const { return currentOpacity; }
    void SetOpacity(float opacity) { currentOpacity = opacity; }
    // What has been drawn so far lies under something opaque that fills the screen, and shows nowhere.
    void CoverAll() { covered = static_cast<int>(batchData.size()); }

    // What follows is for the device that shows the list.
    struct Vertex {
        Vec2 position;                      // in output pixels
        std::array<std::uint8_t, 4> color;  // premultiplied; zero alpha makes it additive
        Vec2 uv;
    };
    struct Batch {
        std::shared_ptr<const Texture> texture;
        Rect clip;
        int firstVertex = 0, vertexCount = 0;
        int firstIndex = 0, indexCount = 0;  // indices count from firstVertex
    };

    DrawList() { Clear(); }
    // Starts a frame at the screen's present size.
    void Clear();
    std::span<const Vertex> vertices() const { return vertexData; }
    std::span<const int> indices() const { return indexData; }
    std::span<const Batch> batches() const { return batchData; }
    // The first batches, which lie under a cover; none of the batches after them joins them.
    int coveredBatches() const { return covered; }

private:
    Batch& BatchFor(const Texture* texture);
    void AddQuad(const Texture* texture, const Affine& toScreen, Rect rect, Rect uv, Paint paint);
    // How much of a colour the fades leave at a height in output pixels.
    float FadeAt(float pixelY) const;
    void AddFaded(std::array<Vertex, 4> corners, Batch& batch);

    struct Fade {
        float opaque, clear;  // in output pixels
    };

    std::vector<Vertex> vertexData;
    std::vector<int> indexData;
    std::vector<Batch> batchData;
    std::vector<Rect> clips;
    std::vector<Fade> fades;
    float currentOpacity = 1;
    int covered = 0;
    Affine toPixels;
};

}  // namespace qm
