/*
 * Writes floats as text with a bounded number of decimals, rounding in decimal rather than binary,
 * and can shorten large ones.
 */
#include "core/number_format.h"

#include <fmt/core.h>

#include <cmath>

#include "core/strings.h"

namespace pellowin {

std::string FormatDecimal(float value, int minDecimals, int maxDecimals) {
    // Shifting the point in the text is exact, so a written half stays a half.
    const double shifted = ParseNumber<double>(fmt::format("{}e{}", value, maxDecimals))
                               .value_or(static_cast<double>(value) * std::pow(10.0, maxDecimals));
    const double rounded = std::round(shifted) / std::pow(10.0, maxDecimals);

    // Adding 0.0 in place of a negative zero keeps -0.001 with two decimals from printing a minus
    // sign.
    std::string text = fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, maxDecimals);
    // With 1 to 3 decimals, "2.500" shrinks to "2.5" and stops there. When `maxDecimals` is 0 the
    // loop never runs, so 100 keeps its zeros.
    for (int decimals = maxDecimals; decimals > minDecimals && text.ends_with('0'); --decimals) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::string FormatShortened(float value, int minDecimals, int maxDecimals) {
    if (value >= kMillion) return FormatDecimal(value / kMillion, minDecimals, maxDecimals) + 'M';
    if (value >= kThousand) return FormatDecimal(value / kThousand, minDecimals, maxDecimals) + 'K';
    return FormatDecimal(value, minDecimals, maxDecimals);
}

}  // namespace pellowin
