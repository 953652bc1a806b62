#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pellowin {

class LocalizationManager;

namespace LocalizationManagerExtensions {

/// Names the manager that `Localize` asks.
void Init(LocalizationManager& manager);

}  // namespace LocalizationManagerExtensions

/// The key's text in the player's language; the key itself while there is no manager.
std::string Localize(std::string_view key);

/// `TimeFormatter::ToPrettyTime`, with its units in the player's language.
std::string LocalizeDuration(std::int64_t totalSeconds);

}  // namespace pellowin
