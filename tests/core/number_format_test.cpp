/*
 * Checks rounding and shortening of numbers for display. As a float, 2.675 lies slightly below its
 * written value, yet it must give 2.68, and a negative that rounds to nothing loses its sign.
 */
#include <gtest/gtest.h>

#include "core/number_format.h"

namespace pellowin {
namespace {

TEST(NumberFormat, RoundsAsWrittenAndShortens) {
    const std::pair<float, const char*> cases[] = {
        {0, "0"},       {100, "100"}, {999, "999"}, {12.345f, "12.35"}, {2.675f, "2.68"}, {-0.125f, "-0.13"},
        {-0.001f, "0"}, {1e-9f, "0"}, {1000, "1K"}, {1500, "1.5K"},     {2.5e6f, "2.5M"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatShortened(value, 0, 2), text);
    EXPECT_EQ(FormatDecimal(20, 1, 1), "20.0");
    EXPECT_EQ(FormatDecimal(99.5f, 0, 0), "100");
}

}  // namespace
}  // namespace pellowin
