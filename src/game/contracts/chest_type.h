#pragma once

namespace pellowin {

/// The shop's three chests.
enum class ChestType { Common, Rare, Legendary };

}  // namespace pellowin
