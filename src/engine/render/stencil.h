#pragma once

#include <cstdint>
#include <vector>

namespace pellowin {

/// A one-channel picture made at run time, such as a glyph. It is drawn in the colour of its paint.
struct Stencil {
    std::uint64_t id = 0;  ///< Stencils with equal ids hold equal pictures.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;  ///< Rows from the top.
};

}  // namespace pellowin
