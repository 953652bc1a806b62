#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace pellowin {

/// What the analytics services accept as a value. Its real numbers are finite.
using EventValue = std::variant<std::string, std::int64_t, float, double>;
/// By name, in the order they are sent.
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

std::string TextOf(const EventValue& value);

}  // namespace pellowin
