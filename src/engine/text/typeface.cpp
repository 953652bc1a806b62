/*
 * Turns characters into placed glyphs, and glyphs into pictures. `Shape` has Raqm order and join a
 * line and gives lengths in ems, which hold for any size. `Image` looks a picture up by font,
 * glyph, size and stroke; on a miss `Rasterize` loads the outline at the shaping size, scales it,
 * strokes it and fills it through FreeType. Each face has a single glyph slot, so loading a glyph
 * replaces the one before.
 */
#include "engine/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <raqm.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/assets/assets.h"

namespace pellowin {
namespace {

constexpr int kSubpixels = 64;     // FreeType's 26.6 fixed point.
constexpr int kShapingSize = 256;  // Nothing is hinted, so one size serves for all.
constexpr float kShapingEm = kShapingSize * kSubpixels;
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
constexpr float kMaxStroke = 0.5f;
// In bytes of coverage: 4 MiB.
constexpr std::size_t kImageBudget = 4 << 20;

template <auto Free>
struct Freeing {
    void operator()(auto* handle) const { Free(handle); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, Freeing<Free>>;

/// The band of `radius` subpixels on both sides of a glyph's outline, or null when FreeType cannot make it.
Owned<FT_GlyphRec, FT_Done_Glyph> Stroked(FT_GlyphSlot slot, int radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(slot->library, &stroker) != 0) return nullptr;
    const Owned<FT_StrokerRec_, FT_Stroker_Done> ownedStroker(stroker);
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(slot, &glyph) != 0) return nullptr;
    const Owned<FT_GlyphRec, FT_Done_Glyph> plain(glyph);
    // FT_Glyph_Stroke puts a new glyph in `glyph`. Passing false keeps the source alive, since
    // `plain` still owns and frees it.
    return Owned<FT_GlyphRec, FT_Done_Glyph>(FT_Glyph_Stroke(&glyph, stroker, false) == 0 ? glyph : nullptr);
}

/// Adds the inside of `outline` to a stencil whose bottom left corner is the pixel (`left`, `bottom`).
void Cover(FT_Library library, FT_Outline& outline, int left, int bottom, Stencil& stencil) {
    // Rendered apart and then added with a cap, so that band and letter may overlap: 200 + 100
    // gives 255 instead of wrapping to 44.
    std::vector<std::uint8_t> coverage(stencil.coverage.size());
    FT_Bitmap bitmap{};
    bitmap.rows = static_cast<unsigned>(stencil.height);
    bitmap.width = static_cast<unsigned>(stencil.width);
    // A positive pitch puts the top row first.
    bitmap.pitch = stencil.width;
    bitmap.buffer = coverage.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    // FreeType fills from the origin, so the stencil's corner is moved there. The caller's outline
    // stays moved afterwards.
    FT_Outline_Translate(&outline, -left * kSubpixels, -bottom * kSubpixels);
    FT_Outline_Get_Bitmap(library, &outline, &bitmap);
    std::ranges::transform(coverage, stencil.coverage, stencil.coverage.begin(), [](int added, int present) {
        return static_cast<std::uint8_t>(std::min(added + present, 255));
    });
}

}  // namespace

// `faces` is declared after `library`, so the faces close first. FT_Done_FreeType would free any
// that were still open, and closing them again would be an error.
void Typeface::Closer::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

void Typeface::Closer::operator()(FT_FaceRec_* face) const {
    FT_Done_Face(face);
}

Typeface::Typeface() {
    FT_Library started = nullptr;
    if (FT_Init_FreeType(&started) != 0) throw std::runtime_error("cannot start FreeType");
    // Owned from here on, so a throw below still closes it.
    library.reset(started);
    // `Face` uses the value of a `Font` as an index, so this order must match the enum's.
    for (const char* name : {"latin.ttf", "persian.ttf"}) {
        const std::string file = (Shared<Assets>().Paths().fonts / name).string();
        FT_Face face = nullptr;
        if (FT_New_Face(started, file.c_str(), 0, &face) != 0) throw std::runtime_error("cannot read the font " + file);
        faces.emplace_back(face);
        FT_Set_Pixel_Sizes(face, 0, kShapingSize);
    }
}

bool Typeface::Has(Font font, char32_t code) const {
    // FreeType answers 0, the missing glyph, for a character that the font lacks.
    return FT_Get_Char_Index(Face(font), code) != 0;
}

std::vector<ShapedGlyph> Typeface::Shape(std::span<const std::uint32_t> codes, std::span<const Font> fonts,
                                         bool rightToLeft) const {
    const Owned<raqm_t, raqm_destroy> shaper(raqm_create());
    if (codes.empty() || !raqm_set_text(shaper.get(), codes.data(), codes.size())) return {};
    raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_language(shaper.get(), "fa", 0, codes.size());
    raqm_set_freetype_load_flags(shaper.get(), kLoadFlags);
    // Set one character at a time, as neighbours may differ in font. `fonts` must be at least as
    // long as `codes`, and the text must already be set.
    for (std::size_t i = 0; i < codes.size(); ++i) raqm_set_freetype_face_range(shaper.get(), Face(fonts[i]), i, 1);
    if (!raqm_layout(shaper.get())) return {};

    std::size_t count = 0;
    const raqm_glyph_t* first = raqm_get_glyphs(shaper.get(), &count);
    // Raqm answers in subpixels at the shaping size, where an em is 256 * 64 = 16384: an advance
    // of 8192 is 0.5.
    const auto ems = [](int length) { return static_cast<float>(length) / kShapingEm; };
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (const raqm_glyph_t& glyph : std::span(first, count)) {
        // The cluster is an index into `codes`. Several glyphs may share one, and a ligature has
        // one for all its letters.
        glyphs.push_back(
            {glyph.index, glyph.cluster, ems(glyph.x_advance), {ems(glyph.x_offset), ems(glyph.y_offset)}});
    }
    return glyphs;
}

const GlyphImage& Typeface::Image(Font font, unsigned index, int pixelSize, float stroke) {
    // In subpixels: a stroke of 0.1 at 40 pixels an em is 0.1 * 40 * 64 = 256, or 4 pixels.
    // Strokes that truncate to the same radius share a picture.
    const auto radius =
        static_cast<int>(std::clamp(stroke, 0.0f, kMaxStroke) * static_cast<float>(pixelSize * kSubpixels));
    // Each part has 16 bits. At the largest stroke the radius is 32 * `pixelSize`, so it fits only
    // while `pixelSize` is below 2048.
    const std::uint64_t key =
        std::uint64_t(font) << 48 | std::uint64_t(index) << 32 | std::uint64_t(pixelSize) << 16 | std::uint64_t(radius);
    const auto [entry, added] = images.try_emplace(key);
    // Blank glyphs are kept too, so they are not loaded again. An unordered_map does not move its
    // elements when it grows, so references given out earlier hold until `Trim` clears it.
    if (added) {
        entry->second = Rasterize(font, index, pixelSize, radius);
        entry->second.stencil.id = key;
        imageBytes += entry->second.stencil.coverage.size();
    }
    return entry->second;
}

void Typeface::Trim(std::uint64_t frame) {
    // The exchange comes first so that the frame is noted even when the budget is not exceeded.
    // Later calls in that frame then leave its pictures alone, however many were added.
    if (std::exchange(trimmedFrame, frame) == frame || imageBytes <= kImageBudget) return;
    images.clear();
    imageBytes = 0;
}

GlyphImage Typeface::Rasterize(Font font, unsigned index, int pixelSize, int strokeSubpixels) const {
    const FT_Face face = Face(font);
    // A space has no points and gets an empty picture.
    if (FT_Load_Glyph(face, index, kLoadFlags) != 0 || face->glyph->outline.n_points == 0) return {};
    FT_Outline& outline = face->glyph->outline;
    // A 16.16 factor: 40 pixels gives 40 / 256 = 0.15625, stored as 10240. The outline is scaled
    // in place, so the stroker below sees the final size.
    const FT_Fixed scale = FT_DivFix(pixelSize, kShapingSize);
    const FT_Matrix matrix{scale, 0, 0, scale};
    FT_Outline_Transform(&outline, &matrix);

    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    // The shift rounds down, below zero too: -70 becomes -2.
    const auto pixel = [](FT_Pos subpixels) { return static_cast<int>(subpixels >> 6); };
    // Leaves an empty pixel on every side. Without a stroke, x from 100 to 300 subpixels lies in
    // pixels 1 to 4, so `left` is 0 and the width 4 + 2 - 0 = 6.
    const int left = pixel(box.xMin - strokeSubpixels) - 1;
    const int bottom = pixel(box.yMin - strokeSubpixels) - 1;
    GlyphImage image;
    Stencil& stencil = image.stencil;
    stencil.width = pixel(box.xMax + strokeSubpixels) + 2 - left;
    stencil.height = pixel(box.yMax + strokeSubpixels) + 2 - bottom;
    stencil.coverage.resize(static_cast<std::size_t>(stencil.width * stencil.height));

    // The band is made from the glyph slot, so it must come before the slot's own outline is
    // covered and thereby moved. If stroking fails, the plain letter remains.
    if (const auto band = strokeSubpixels > 0 ? Stroked(face->glyph, strokeSubpixels) : nullptr) {
        Cover(library.get(), reinterpret_cast<FT_OutlineGlyph>(band.get())->outline, left, bottom, stencil);
    }
    Cover(library.get(), outline, left, bottom, stencil);

    const auto ems = [pixelSize](int pixels) { return static_cast<float>(pixels) / static_cast<float>(pixelSize); };
    image.bounds = {{ems(left), ems(bottom)}, {ems(left + stencil.width), ems(bottom + stencil.height)}};
    return image;
}

}  // namespace pellowin
