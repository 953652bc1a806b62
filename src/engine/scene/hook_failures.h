#pragma once

#include <exception>

#include "core/signal.h"

namespace pellowin {

/// Announces each exception that game code let escape to the engine. Reach it as `Shared<HookFailures>()`.
struct HookFailures {
    Signal<const std::exception&> OnFailure;
};

}  // namespace pellowin
