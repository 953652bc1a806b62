/*
 * Formats whichever type the variant holds, so the integer 7 becomes `7`.
 */
#include "platform/sdk/event_parameters.h"

#include <fmt/core.h>

namespace pellowin {

std::string TextOf(const EventValue& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

}  // namespace pellowin
