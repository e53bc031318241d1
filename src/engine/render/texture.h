#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/render/bitmap.h"

namespace qm {

// Pixels that can be produced on demand. A device asks for them when it first draws with them, and may ask
// again after it has made room; a run that draws nothing never does.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    virtual ~Texture() = default;

    int width() const { return pixelWidth; }
    int height() const { return pixelHeight; }
    virtual Bitmap Rasterize() const = 0;
    // Whether Rasterize may run on another thread while this one goes on: so it may when it reads nothing but
    // what the texture was made with.
    virtual bool RasterizesAnywhere() const { return false; }
    // About the most memory that Rasterize holds at once.
    virtual std::size_t RasterizingBytes() const { return static_cast<std::size_t>(pixelWidth) * pixelHeight * 4; }
    // A texture whose pixels this one's making passes through, such as an atlas's sheet on the way to its
    // smaller copies: asked for together, the two are made in one go, which then keeps those pixels too.
    virtual const Texture* OnTheWay() const { return nullptr; }
    // This texture's pixels, and those of OnTheWay() in `onTheWay`; a texture that names one makes both.
    virtual Bitmap RasterizeWith([[maybe_unused]] Bitmap& onTheWay) const { return Rasterize(); }
    // What it shows, for measurements.
    virtual std::string Label() const { return "text"; }
    // Whether sprites draw from it, such as the player's plane, which the next scene is likely to show too.
    virtual bool ForSprites() const { return false; }
    // Shares the ownership of whatever owns the pixels' source.
    virtual std::shared_ptr<const Texture> Share() const { return shared_from_this(); }

protected:
    Texture(int width, int height) : pixelWidth(width), pixelHeight(height) {}

private:
    int pixelWidth, pixelHeight;
};

}  // namespace qm
