#pragma once

#include <array>
#include <cstdint>

#include "files.h"

namespace pellowin {

/// Pixels in rows from the top, each a premultiplied 0xAARRGGBB.
struct Bitmap {
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width * height)) {}

    uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y * width + x)]; }
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }

    int width;
    int height;
    std::vector<uint32_t> pixels;
};

/// One group of a sheet, drawn.
struct DrawnSprite {
    std::string id;
    Bitmap bitmap;
    double pivotX;                ///< Baked pixels from the left.
    double pivotY;                ///< Baked pixels from the top.
    double scale;                 ///< Baked pixels per SVG pixel.
    std::array<double, 4> slice;  ///< Left, top, right and bottom borders in SVG pixels.
};

/// Draws every sprite of an SVG sheet. One that would exceed `maxSide` pixels is drawn at a lower resolution.
std::vector<DrawnSprite> DrawSheet(const Path& file, int maxSide);

}  // namespace pellowin
