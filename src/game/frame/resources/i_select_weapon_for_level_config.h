#pragma once

#include <vector>

namespace pellowin {

enum class WeaponName;

/// Picks the tower weapons that the current level offers: up to three, without repeats, drawn anew at each call.
class ISelectWeaponForLevelConfig {
public:
    virtual ~ISelectWeaponForLevelConfig() = default;

    virtual std::vector<WeaponName> GetWeapons() const = 0;
    virtual std::vector<WeaponName> GetRerollWeapons() const = 0;
};

}  // namespace pellowin
