/*
 * Turns image files and bytes into premultiplied pixels and derives new images from them. Load and
 * Decode go through FromSurface or ReadPng, which both finish by running Premultiplied over the
 * decoder's output. Halved and Blurred build on Average, which may mix colour and alpha alike only
 * because the pixels are premultiplied. Paste and Extrude check no coordinates, so callers must
 * leave room in the bitmap.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

#include "engine/base/error.h"

namespace qm {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Masks two channels of a pixel with room to spare above each, so that both are summed at once.
constexpr std::uint32_t kEveryOtherChannel = 0x00ff00ff;

// Four bytes add up to 1020 at most, which fits the 16 bits each channel has here, so no sum
// spills into the next.
std::uint32_t Average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    const auto pair = [&](int shift) {
        constexpr std::uint32_t kRounding = 0x00020002;
        const std::uint32_t sum = (a >> shift & kEveryOtherChannel) + (b >> shift & kEveryOtherChannel) +
                                  (c >> shift & kEveryOtherChannel) + (d >> shift & kEveryOtherChannel);
        // Adding 2 rounds to nearest: bytes 0, 0, 1, 1 give (2 + 2) >> 2 = 1. The mask drops bits
        // shifted down from the upper channel.
        return ((sum + kRounding) >> 2 & kEveryOtherChannel) << shift;
    };
    return pair(0) | pair(8);
}

std::uint32_t Premultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0) return 0;
    if (alpha == 255) return pixel;
    // Adding 127 rounds to nearest: 201 at alpha 128 gives (25728 + 127) / 255 = 101, not 100.
    const auto channel = [&](int shift) { return ((pixel >> shift & 255) * alpha + 127) / 255 << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

// Converts straight into the bitmap, so that a sheet is held twice at most while it loads, not three times.
std::optional<Bitmap> FromSurface(SDL_Surface* decoded) {
    // Takes ownership first, so that every return frees the surface; a failed decode arrives as
    // null.
    Surface source(decoded, SDL_FreeSurface);
    if (!source) return std::nullopt;
    // Pixels by palette cannot be converted in one go.
    if (SDL_ISPIXELFORMAT_INDEXED(source->format->format)) {
        source.reset(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!source) return std::nullopt;
    }
    Bitmap bitmap(source->w, source->h);
    if (SDL_ConvertPixels(source->w, source->h, source->format->format, source->pixels, source->pitch,
                          SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * 4) != 0) {
        return std::nullopt;
    }
    std::transform(bitmap.pixels.begin(), bitmap.pixels.end(), bitmap.pixels.begin(), Premultiplied);
    return bitmap;
}

// Decodes straight into the bitmap, which holds each pixel's bytes in the order blue, green, red, alpha. The
// PNG library keeps all of its state in the image, so that sheets decode on several threads at once.
std::optional<Bitmap> ReadPng(const std::filesystem::path& file, std::string& error) {
    // Blue, green, red, alpha in memory read as 0xAARRGGBB only with the lowest byte first.
    static_assert(std::endian::native == std::endian::little);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) {
        error = image.message;
        return std::nullopt;
    }
    // Set between the two calls: the first fills in the image from the header, the second converts
    // to this format.
    image.format = PNG_FORMAT_BGRA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) == 0) {
        error = image.message;
        png_image_free(&image);
        return std::nullopt;
    }
    std::transform(bitmap.pixels.begin(), bitmap.pixels.end(), bitmap.pixels.begin(), Premultiplied);
    return bitmap;
}

std::uint32_t BigEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
    std::uint32_t value = 0;
    // Clamping the offset keeps substr from throwing; past the end the result is zero. The
    // unsigned cast keeps bytes from 0x80 up from spilling into higher bits.
    for (const char byte : bytes.substr(std::min(offset, bytes.size()), count)) {
        value = value << 8 | static_cast<std::uint8_t>(byte);
    }
    return value;
}

// The longer side that a PNG's or JPEG's header states; zero for anything else.
std::uint32_t StatedSide(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n") && bytes.size() > 24 && bytes.substr(12, 4) == "IHDR") {
        return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
    }
    if (!bytes.starts_with("\xff\xd8")) return 0;
    constexpr std::uint32_t kFirstMarker = 0xffc0, kLastFrameHeader = 0xffc2, kLastMarker = 0xfffe;
    // A segment's length counts its own two bytes but not the marker's: one at 2 with length 16
    // leads to 20. Even a zero length moves on by two, so the loop ends.
    for (std::size_t at = 2; at < bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
        const std::uint32_t marker = BigEndian(bytes, at, 2);
        if (marker < kFirstMarker || marker > kLastMarker) break;
        if (marker <= kLastFrameHeader)
            return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
        const bool tableOrNote = marker == 0xffc4 || marker == 0xffdb || marker == 0xffdd || marker >= 0xffe0;
        if (!tableOrNote) break;
    }
    return 0;
}

}  // namespace

// Pixels start at zero, fully transparent, which Blurred relies on for its border.
Bitmap::Bitmap(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    std::string error;
    std::optional<Bitmap> bitmap = file.extension() == ".png" ? ReadPng(file, error) : FromSurface(IMG_Load(file.c_str()));
    if (!bitmap) Fail("Cannot read {}: {}", file.string(), error.empty() ? SDL_GetError() : error);
    return std::move(*bitmap);
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, int maxSide) {
    const std::uint32_t side = StatedSide(bytes);
    if (side == 0 || side > static_cast<std::uint32_t>(maxSide)) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // StatedSide has let through only PNGs, whose second byte is P, and JPEGs, whose second byte
    // is 0xd8.
    SDL_Surface* decoded = bytes[1] == 'P' ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream);
    SDL_RWclose(stream);
    return FromSurface(decoded);
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width,
                                                             height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        Fail("Cannot write {}: {}", file.string(), SDL_GetError());
    }
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    for (int row = 0; row < source.height; ++row) {
        std::copy_n(&source.at(0, row), source.width, &at(x, y + row));
    }
}

// Reads come from inside `area` and writes land outside it, so the order of the loops does not
// matter.
void Bitmap::Extrude(PixelRect area, int margin, bool repeats) {
    // With length 4, offset -1 becomes 3 when repeating and 0 when clamped; offset 5 becomes 1 or
    // 3.
    const auto inside = [&](int offset, int length) {
        return repeats ? (offset % length + length) % length : std::clamp(offset, 0, length - 1);
    };
    for (int y = -margin; y < area.height + margin; ++y) {
        const bool crossesArea = y >= 0 && y < area.height;
        for (int x = -margin; x < area.width + margin; ++x) {
            if (crossesArea && x == 0) x = area.width;
            at(area.x + x, area.y + y) = at(area.x + inside(x, area.width), area.y + inside(y, area.height));
        }
    }
}

Bitmap Bitmap::Halved() const {
    Bitmap half(std::max(width / 2, 1), std::max(height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        // An odd last column or row is dropped: width 5 gives 2. Where a side is 1, both samples
        // fall on the same pixel.
        const int top = 2 * y, bottom = std::min(top + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x, right = std::min(left + 1, width - 1);
            half.at(x, y) = Average(at(left, top), at(right, top), at(left, bottom), at(right, bottom));
        }
    }
    return half;
}

// Weighs neighbours 1, 2, 1 along rows, then along columns: a lone 160 becomes 40, 80, 40 in its
// row after the first pass. The outermost pixels lack a neighbour on one side and stay clear.
Bitmap Bitmap::Blurred() const {
    Bitmap across(width, height), blurred(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 1; x < width - 1; ++x)
            across.at(x, y) = Average(at(x - 1, y), at(x, y), at(x, y), at(x + 1, y));
    }
    for (int y = 1; y < height - 1; ++y) {
        for (int x = 0; x < width; ++x) {
            blurred.at(x, y) =
                Average(across.at(x, y - 1), across.at(x, y), across.at(x, y), across.at(x, y + 1));
        }
    }
    return blurred;
}

Bitmap Bitmap::Silhouette() const {
    Bitmap white = *this;
    // Multiplying copies the alpha into all four bytes, 0x80 to 0x80808080, which is premultiplied
    // white.
    for (std::uint32_t& pixel : white.pixels) pixel = (pixel >> 24) * 0x01010101;
    return white;
}

}  // namespace qm
