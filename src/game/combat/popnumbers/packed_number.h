#pragma once

#include <cstdint>

namespace pellowin {

enum class NumberFormatMode { Exact = 0, Compact = 1 };

struct PopNumberFormat {
    NumberFormatMode formatMode = NumberFormatMode::Compact;
    int compactThreshold = 10000;  ///< The smallest magnitude that `Compact` writes with a suffix.
    bool showPlusForPositiveValues = false;
};

/// A number as up to eight glyphs of four bits each, the leftmost in the lowest bits. Glyphs 0 to 9 are the digits.
class PackedNumber {
public:
    static constexpr std::uint32_t MaxGlyphs = 8;
    enum Glyph : std::uint32_t { GlyphK = 10, GlyphM, GlyphB, GlyphPlus, GlyphMinus, GlyphDot };

    /// A value whose digits do not fit is written in the compact form, whatever the mode.
    PackedNumber(int value, const PopNumberFormat& format);

    std::uint32_t Glyphs() const { return glyphs; }
    std::uint32_t Count() const { return count; }

private:
    void Append(std::uint64_t glyph);
    void AppendExact(std::uint64_t magnitude);
    void AppendCompact(std::uint64_t magnitude);

    std::uint32_t glyphs = 0;
    std::uint32_t count = 0;
};

}  // namespace pellowin
