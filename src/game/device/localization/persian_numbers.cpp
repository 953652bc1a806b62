/*
 * Walks the text piece by piece, a piece being a whole tag or a single byte. The bytes of
 * multi-byte UTF-8 characters are never ASCII digits, so they pass through unchanged.
 */
#include "game/device/localization/persian_numbers.h"

#include <array>

namespace pellowin::PersianNumbers {
namespace {

constexpr std::array<std::string_view, 10> kDigits{"۰", "۱", "۲", "۳", "۴", "۵", "۶", "۷", "۸", "۹"};

/// Of the tag that `text` starts with; 0 when it starts with none.
std::size_t TagLength(std::string_view text) {
    const std::size_t end = text.starts_with('<') ? text.find_first_of(">\n") : std::string_view::npos;
    return end != std::string_view::npos && text[end] == '>' ? end + 1 : 0;
}

}  // namespace

std::string Convert(std::string_view text) {
    std::string converted;
    while (!text.empty()) {
        // "<s1>2" splits into "<s1>", copied whole, and "2", converted. The minimum of 1 keeps the
        // loop advancing.
        const std::string_view piece = text.substr(0, std::max<std::size_t>(TagLength(text), 1));
        converted += piece[0] >= '0' && piece[0] <= '9' ? kDigits[piece[0] - '0'] : piece;
        text.remove_prefix(piece.size());
    }
    return converted;
}

}  // namespace pellowin::PersianNumbers
