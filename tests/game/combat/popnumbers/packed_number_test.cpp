/*
 * Checks how a damage value is packed into a few glyphs, written out in full or shortened with K,
 * M or B. Spell turns the packed form back into text, so the table can be read as plain strings.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/combat/popnumbers/packed_number.h"

namespace pellowin {
namespace {

std::string Spell(const PackedNumber& number) {
    std::string text;
    // A glyph takes four bits, the first one lowest: 0xA21 reads 1, 2, K.
    for (std::uint32_t i = 0; i < number.Count(); ++i) text += "0123456789KMB+-."[number.Glyphs() >> 4 * i & 15];
    return text;
}

TEST(PackedNumber, WritesExactAndCompactForms) {
    const PopNumberFormat usual, early{.compactThreshold = 1000}, exact{NumberFormatMode::Exact},
        plus{.showPlusForPositiveValues = true};
    // Rounding can change the unit: 999500 would be 1000K and becomes 1M. A decimal appears below
    // ten units and is dropped when zero, as with 1040000. Exact mode shortens what needs more
    // than eight glyphs, the minus included.
    const struct {
        int value;
        PopNumberFormat format;
        std::string_view text;
    } cases[] = {{0, plus, "0"},
                 {5, plus, "+5"},
                 {-5, usual, "-5"},
                 {9999, usual, "9999"},
                 {12345, usual, "12K"},
                 {12500, usual, "13K"},
                 {999499, usual, "999K"},
                 {999500, usual, "1M"},
                 {1250000, usual, "1.3M"},
                 {1040000, usual, "1M"},
                 {999500000, usual, "1B"},
                 {INT_MAX, usual, "2.1B"},
                 {INT_MIN, usual, "-2.1B"},
                 {1000, early, "1K"},
                 {9960, early, "10K"},
                 {1250, early, "1.3K"},
                 {12345678, exact, "12345678"},
                 {123456789, exact, "123M"},
                 {-12345678, exact, "-12M"}};
    for (const auto& [value, format, text] : cases) EXPECT_EQ(Spell({value, format}), text) << value;
}

}  // namespace
}  // namespace pellowin
