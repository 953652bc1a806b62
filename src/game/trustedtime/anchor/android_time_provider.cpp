/*
 * Turns a failed reading of the boot count into an empty answer, so that callers can treat it as
 * unknown.
 */
#include "game/trustedtime/anchor/android_time_provider.h"

#include "core/log.h"

namespace pellowin {

std::optional<int> AndroidTimeProvider::TryGetBootCount() const {
    try {
        return bridge->BootCount();
    } catch (const std::exception& error) {
        Log::Warning("TrustedTime boot count unavailable: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace pellowin
