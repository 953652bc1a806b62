#pragma once

// The input of a fuzzer that takes several JSON texts: a line of `NAME JSON` for each, so that a finding can be read.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pellowin {

struct JsonLine {
    std::string name;
    std::string json;
};

std::vector<JsonLine> SplitJsonLines(std::string_view input);

/// The input with one value or list made odd but of the same type, which changing bytes would seldom achieve.
/// Nothing when the line that was picked is not JSON.
std::optional<std::string> WithOddValue(std::string_view input, std::uint64_t seed);

}  // namespace pellowin
