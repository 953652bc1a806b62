#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/vector.h"
#include "engine/render/stencil.h"
#include "engine/text/font.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace pellowin {

/// A glyph that shaping chose. Lengths are in ems.
struct ShapedGlyph {
    unsigned index = 0;         ///< In its font; 0 when the font lacks the character.
    std::size_t character = 0;  ///< Which of the shaped characters it starts at.
    float advance = 0;
    Vec2 offset;
};

/// A glyph's picture, and where it lies relative to the pen, in ems.
struct GlyphImage {
    Stencil stencil;
    Rect bounds;
};

/// The game's two fonts as one family: shapes lines and keeps the glyph pictures that were asked for. Reach it as
/// `Shared<Typeface>()`.
class Typeface {
public:
    /// Opens `latin.ttf` and `persian.ttf` in the fonts folder; throws when one cannot be read.
    Typeface();

    bool Has(Font font, char32_t code) const;

    /// Joins and orders one line, in which `codes[i]` is set in `fonts[i]`. The glyphs come from left to right.
    std::vector<ShapedGlyph> Shape(std::span<const std::uint32_t> codes, std::span<const Font> fonts,
                                   bool rightToLeft) const;

    /// The glyph at `pixelSize` pixels an em, grown by `stroke` ems on every side. Valid until the next `Trim`.
    const GlyphImage& Image(Font font, unsigned index, int pixelSize, float stroke);

    /// Forgets the pictures once they take too much memory, but only on the first call of each `frame`.
    void Trim(std::uint64_t frame);

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
    };

    FT_FaceRec_* Face(Font font) const { return faces[static_cast<std::size_t>(font)].get(); }
    GlyphImage Rasterize(Font font, unsigned index, int pixelSize, int strokeSubpixels) const;

    std::unique_ptr<FT_LibraryRec_, Closer> library;
    std::vector<std::unique_ptr<FT_FaceRec_, Closer>> faces;
    std::unordered_map<std::uint64_t, GlyphImage> images;
    std::size_t imageBytes = 0;
    std::uint64_t trimmedFrame = 0;
};

}  // namespace pellowin
