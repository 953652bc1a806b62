/*
 * Loads and saves pictures as PNG through libpng's simplified interface, and makes padded and
 * halved copies. Both copies treat pixels beyond the edge as repeats of the edge.
 */
#include "engine/render/pixels.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace pellowin {
namespace {

// Averages two channels at a time, each in a 16-bit lane: four times 255 plus 2 is 1022, so no
// lane spills into the next. Adding 2 before dividing by 4 rounds to nearest: 10, 11, 11, 11 sum
// to 43, and 45 / 4 gives 11. The second mask drops bits shifted down from the upper lane.
std::uint32_t Average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    constexpr std::uint32_t kAlternateBytes = 0x00FF00FF;
    constexpr std::uint32_t kRounding = 0x00020002;
    const auto twoChannels = [&](int shift) {
        std::uint32_t sum = kRounding;
        for (const std::uint32_t pixel : {a, b, c, d}) sum += pixel >> shift & kAlternateBytes;
        return (sum >> 2 & kAlternateBytes) << shift;
    };
    return twoChannels(0) | twoChannels(8);
}

// `image` is a reference because the call that yields `succeeded` also writes the message.
void Require(int succeeded, const png_image& image, const std::filesystem::path& file) {
    if (!succeeded) throw std::runtime_error(file.string() + ": " + image.message);
}

}  // namespace

Pixels::Pixels(int width, int height, std::uint32_t fill)
    : width(width), height(height), rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

Pixels Pixels::LoadPng(const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    Require(png_image_begin_read_from_file(&image, file.c_str()), image, file);
    // Set between the two calls: the first fills in the size and the file's own format, the second
    // converts to this one. A row stride of 0 means tightly packed rows.
    image.format = PNG_FORMAT_RGBA;
    Pixels pixels(static_cast<int>(image.width), static_cast<int>(image.height));
    Require(png_image_finish_read(&image, nullptr, pixels.rgba.data(), 0, nullptr), image, file);
    return pixels;
}

void Pixels::SavePng(const std::filesystem::path& file) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_RGBA};
    Require(png_image_write_to_file(&image, file.c_str(), 0, rgba.data(), 0, nullptr), image, file);
}

// Writes the rows in order, clamping the source row: with height 2 and margin 1 it copies rows 0,
// 0, 1, 1. The picture must have at least one pixel.
Pixels Pixels::Padded(int margin) const {
    Pixels padded(width + 2 * margin, height + 2 * margin);
    auto out = padded.rgba.begin();
    for (int y = -margin; y < height + margin; ++y) {
        const auto row = rgba.begin() + std::clamp(y, 0, height - 1) * width;
        out = std::fill_n(out, margin, row[0]);
        out = std::copy_n(row, width, out);
        out = std::fill_n(out, margin, row[width - 1]);
    }
    return padded;
}

Pixels Pixels::Halved() const {
    Pixels half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        // At an odd size the last row or column is paired with itself: width 5 gives 3, and x = 2
        // reads column 4 twice.
        const int below = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, width - 1);
            half.At(x, y) = Average(At(2 * x, 2 * y), At(right, 2 * y), At(2 * x, below), At(right, below));
        }
    }
    return half;
}

}  // namespace pellowin
