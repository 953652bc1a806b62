#pragma once

#include <string>

namespace pellowin {

inline constexpr float kThousand = 1e3f;
inline constexpr float kMillion = 1e6f;

/// With `minDecimals` to `maxDecimals` digits after the point, so the form "0.##" is (0, 2) and "0.0" is (1, 1). It
/// rounds the number as it is written, with halves away from zero: 2.675 gives "2.68".
std::string FormatDecimal(float value, int minDecimals, int maxDecimals);
/// The same, but from a thousand on in thousands with "K", and from a million on in millions with "M".
std::string FormatShortened(float value, int minDecimals, int maxDecimals);

}  // namespace pellowin
