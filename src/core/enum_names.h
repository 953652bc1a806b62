#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace pellowin {

struct EnumEntry {
    std::string_view name;
    int value;
};

namespace detail {

/// The values that are probed for a name: -1 to 64, then the powers of two up to 65536.
constexpr int ProbedEnumValue(int index) {
    return index <= 65 ? index - 1 : 1 << (index - 59);
}

/// The compiler spells a value with a name as `Team::Enemy` and one without as `(Team)7`.
template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

std::vector<EnumEntry> ReadEnumEntries(std::string_view spelling);

}  // namespace detail

/// The members of an `enum class` over `int`, by ascending value. No enumeration has to list its names.
template <class E>
std::span<const EnumEntry> EnumEntries() {
    static_assert(std::is_same_v<std::underlying_type_t<E>, int>);
    static const std::vector<EnumEntry> entries = []<int... Index>(std::integer_sequence<int, Index...>) {
        return detail::ReadEnumEntries(detail::SpellValues<static_cast<E>(detail::ProbedEnumValue(Index))...>());
    }(std::make_integer_sequence<int, 76>{});
    return entries;
}

/// The member's name; empty for a value that has none.
template <class E>
    requires std::is_enum_v<E>
std::string_view NameOf(E value) {
    for (const EnumEntry& entry : EnumEntries<E>()) {
        if (entry.value == static_cast<int>(value)) return entry.name;
    }
    return "";
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const EnumEntry& entry : EnumEntries<E>()) {
        if (entry.name == name) return static_cast<E>(entry.value);
    }
    return std::nullopt;
}

}  // namespace pellowin
