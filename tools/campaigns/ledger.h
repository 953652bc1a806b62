#pragma once

#include <optional>
#include <string>

namespace pellowin {

class Preferences;

/// The stored texts of all profiles that hold money or goods, a line each.
std::string StoredProfiles(const Preferences& preferences);

/// Names a currency of which there is less `after` than `before` with nothing to show for it. Both are
/// `StoredProfiles`.
std::optional<std::string> FindPaymentWithoutGoods(const std::string& before, const std::string& after);

}  // namespace pellowin
