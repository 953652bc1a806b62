/*
 * Writes an integer as glyph codes packed four bits apiece: the sign first, then either every
 * digit or a rounded short form with a suffix. The constructor picks the form, and both paths end
 * in `Append`, where `count` fixes the next glyph's place, so glyphs must be appended from left to
 * right. -12 becomes 0x21E with a count of 3.
 */
#include "game/combat/popnumbers/packed_number.h"

#include <cstdlib>
#include <utility>

namespace pellowin {
namespace {

constexpr std::uint64_t kThousand = 1000;
constexpr std::uint32_t kBitsPerGlyph = 4;

std::uint32_t DigitCount(std::uint64_t magnitude) {
    return magnitude < 10 ? 1 : 1 + DigitCount(magnitude / 10);
}

std::uint64_t DivideRounding(std::uint64_t dividend, std::uint64_t divisor) {
    return (dividend + divisor / 2) / divisor;
}

}  // namespace

PackedNumber::PackedNumber(int value, const PopNumberFormat& format) {
    if (value < 0) Append(GlyphMinus);
    if (value > 0 && format.showPlusForPositiveValues) Append(GlyphPlus);

    // Widened first, because the magnitude of the smallest int does not fit in an int.
    const auto magnitude = static_cast<std::uint64_t>(std::abs(std::int64_t{value}));
    // The sign already counts here: 12,345,678 fits, but -12,345,678 needs nine glyphs and becomes
    // -12M.
    const bool tooLong = count + DigitCount(magnitude) > MaxGlyphs;
    const bool large = magnitude >= kThousand && std::cmp_greater_equal(magnitude, format.compactThreshold);
    if (tooLong || (large && format.formatMode == NumberFormatMode::Compact)) {
        AppendCompact(magnitude);
    } else {
        AppendExact(magnitude);
    }
}

void PackedNumber::Append(std::uint64_t glyph) {
    // A ninth glyph is dropped, as a shift by 32 bits would be undefined.
    if (count < MaxGlyphs) glyphs |= static_cast<std::uint32_t>(glyph) << kBitsPerGlyph * count++;
}

void PackedNumber::AppendExact(std::uint64_t magnitude) {
    if (magnitude >= 10) AppendExact(magnitude / 10);
    Append(magnitude % 10);
}

void PackedNumber::AppendCompact(std::uint64_t magnitude) {
    std::uint64_t divisor = kThousand;
    std::uint32_t suffix = GlyphK;
    // Going by the rounded value writes 999,500 as 1M rather than 1000K.
    for (; suffix < GlyphB && DivideRounding(magnitude, divisor) >= kThousand; ++suffix) divisor *= kThousand;

    if (magnitude / divisor > 9) {
        AppendExact(DivideRounding(magnitude, divisor));
    } else {
        // 1,250 gives 13 tenths and is written 1.3K; 9,960 gives 100 and is written 10K, without a
        // dot.
        const std::uint64_t tenths = DivideRounding(magnitude * 10, divisor);
        AppendExact(tenths / 10);
        if (tenths % 10 != 0) {
            Append(GlyphDot);
            Append(tenths % 10);
        }
    }
    Append(suffix);
}

}  // namespace pellowin
