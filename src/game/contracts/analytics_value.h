#pragma once

#include <fmt/core.h>

#include <cmath>
#include <ranges>

#include "core/enum_names.h"
#include "platform/sdk/event_parameters.h"

namespace pellowin {

/// Any value of an analytics event, in a form that every service accepts: whole and finite numbers stay numbers, and
/// all else becomes a text. An enumeration gives its member's name and a sequence its items, joined by commas.
class AnalyticsValue {
public:
    template <class T>
    AnalyticsValue(const T& given) {
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>) {
            value = std::int64_t{given};
        } else if constexpr (std::is_floating_point_v<T>) {
            value = std::isfinite(given) ? EventValue(given) : EventValue(TextOf(given));
        } else {
            value = TextOf(given);
        }
    }

    const EventValue& Get() const { return value; }

    template <class T>
    static std::string TextOf(const T& given) {
        if constexpr (std::is_null_pointer_v<T>) {
            return {};
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            return std::string(given);
        } else if constexpr (std::is_enum_v<T>) {
            return std::string(NameOf(given));
        } else if constexpr (std::ranges::range<T>) {
            std::string joined;
            for (const auto& item : given) joined += ',' + TextOf(item);
            return joined.erase(0, 1);
        } else {
            if constexpr (std::is_floating_point_v<T>) {
                if (std::isnan(given)) return "NaN";
                if (std::isinf(given)) return given > 0 ? "Infinity" : "-Infinity";
            }
            return fmt::format("{}", given);
        }
    }

private:
    EventValue value;
};

}  // namespace pellowin
