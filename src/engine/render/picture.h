#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/rect.h"

namespace qm {

class Source;
class Texture;
struct AtlasRegion;

// Art is measured in UI units; this many of them make one unit of the battle's world.
inline constexpr float kUnitsPerWorldUnit = 192;

struct Borders {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

// A cheap handle to one picture of an atlas, or to none. Its measures are known without loading any pixels;
// those are read when it is first drawn. Content gives it by name: "engine/fx/glow".
class Picture {
public:
    Picture() = default;
    explicit Picture(std::shared_ptr<const AtlasRegion> region) : atlasRegion(std::move(region)) {}

    // Raises if there is no such picture. An empty name gives the empty picture.
    static Picture Named(std::string_view name);
    // The empty picture if there is no such picture.
    static Picture Find(std::string_view name);
    // Decodes a downloaded PNG or JPEG, at one unit per pixel. Empty if it is anything else, or too large.
    static Picture FromImageBytes(std::string_view bytes);

    explicit operator bool() const { return atlasRegion != nullptr; }
    bool operator==(const Picture&) const = default;

    // These are zero or empty for the empty picture. Lengths are in UI units.
    const std::string& name() const;
    Vec2 size() const;
    // Where the picture lies around its pivot, y up.
    Rect bounds() const;
    Borders slice() const;

    // Has the atlas loaded with the next frame drawn, so that its first use in battle does not stall.
    void Preload() const;
    // Has its sheet keep the masks that a sprite's flash and shadow draw from; before the picture is first
    // drawn or preloaded, so that its texture is made with them from the start.
    void KeepMasks() const;
    // The textures of its atlas that a screen of this size draws it from; none for the empty picture.
    std::vector<std::shared_ptr<const Texture>> Textures() const;

    void Read(const Source& source);
    const AtlasRegion& region() const;

private:
    std::shared_ptr<const AtlasRegion> atlasRegion;
};

}  // namespace qm
