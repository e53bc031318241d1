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
    // What it shows, for measurements.
    virtual std::string Label() const { return "text"; }
    // Shares the ownership of whatever owns the pixels' source.
    virtual std::shared_ptr<const Texture> Share() const { return shared_from_this(); }

protected:
    Texture(int width, int height) : pixelWidth(width), pixelHeight(height) {}

private:
    int pixelWidth, pixelHeight;
};

}  // namespace qm
