#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace pellowin {

/// A picture in memory: rows from the top, each pixel the premultiplied bytes red, green, blue and alpha.
struct Pixels {
    Pixels(int width, int height, std::uint32_t fill = 0);

    /// Throws when the file cannot be read.
    static Pixels LoadPng(const std::filesystem::path& file);
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    std::uint32_t& At(int x, int y) { return rgba[static_cast<std::size_t>(y * width + x)]; }
    std::uint32_t At(int x, int y) const { return rgba[static_cast<std::size_t>(y * width + x)]; }

    /// With its edge repeated this far outwards.
    Pixels Padded(int margin) const;
    /// Half as wide and high, rounded up.
    Pixels Halved() const;

    int width;
    int height;
    std::vector<std::uint32_t> rgba;
};

}  // namespace pellowin
