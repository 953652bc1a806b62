#pragma once

namespace pellowin {

class Object;
class WeaponSO;
enum class WeaponName;

/// The weapon on one block of the tower. Hold it by `Ref`.
class IWeapon {
public:
    virtual ~IWeapon() = default;

    virtual WeaponName GetWeaponName() const = 0;
    virtual Object& WeaponObject() const = 0;
    /// Called once, after it has been created on its block and registered.
    virtual void Setup(int blockIndex, int weaponLevel, const WeaponSO& weaponSO) = 0;
};

}  // namespace pellowin
