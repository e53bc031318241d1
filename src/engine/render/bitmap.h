#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace qm {

// A rectangle of whole pixels, counted from the top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// An image in memory: rows from the top, each pixel 0xAARRGGBB with its colour multiplied by its alpha, which
// keeps dark fringes out of filtered edges.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height);

    // Raises if the file cannot be read.
    static Bitmap Load(const std::filesystem::path& file);
    // Takes a PNG or JPEG from outside; its stated size is checked before any memory is spent on it.
    static std::optional<Bitmap> Decode(std::string_view bytes, int maxSide);
    void SavePng(const std::filesystem::path& file) const;

    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const std::uint32_t& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    void Paste(const Bitmap& source, int x, int y);
    // Fills `margin` pixels around `area` with its edges, or with its opposite side when it repeats.
    void Extrude(PixelRect area, int margin, bool repeats);
    Bitmap Halved() const;
    Bitmap Blurred() const;
    // White, with this image's alpha.
    Bitmap Silhouette() const;

    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

}  // namespace qm
