#pragma once

#include <stdexcept>

namespace pellowin {

/// The machine lacks something that the game cannot start without. The message is one line for the player.
class PlatformError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace pellowin
