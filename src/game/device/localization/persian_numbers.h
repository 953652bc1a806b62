#pragma once

#include <string>
#include <string_view>

namespace pellowin::PersianNumbers {

/// Writes each Western digit as the Persian one, except inside a tag: a "<" up to the next ">" of its line.
std::string Convert(std::string_view text);

}  // namespace pellowin::PersianNumbers
