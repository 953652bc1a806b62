#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "game/contracts/reply.h"
#include "game/data/enums.h"

namespace pellowin {

class WeaponSO;

/// The price of a weapon's next level.
struct WeaponUpgradePrice {
    int price = 0;
    /// Otherwise it is in gears.
    bool isChip = false;
    ChipType chipType{};
};

/// What one level of a weapon gives: a card of the weapon upgrade popup.
struct UpgradeEffectData {
    /// The weapon has that level.
    bool isEnabled = false;
    /// It is the next level.
    bool isAvailable = false;
    int level = 0;
    Sprite icon;
    std::string definition;
    std::string localizationKey;
};

/// The definitions of the tower weapons and their lasting levels, which gears and chips buy.
class IWeaponService {
public:
    virtual ~IWeaponService() = default;

    // The definition is null when there is none, as for `Empty`.
    virtual void GetWeapon(int blockIndex, Reply<const WeaponSO*> onDone) = 0;
    virtual void GetWeaponData(WeaponName name, Reply<const WeaponSO*> onDone,
                               Reply<const std::exception&> onFailed = {}) = 0;

    /// Nothing for a weapon that cannot be upgraded at any price.
    virtual std::optional<WeaponUpgradePrice> GetNextUpgradePrice(WeaponName weaponName) const = 0;
    /// Answers only when the level was bought.
    virtual void UpgradeWeapon(WeaponName weaponName, Reply<> onDone = {}) = 0;
    virtual bool CanUpgradeWeapon(WeaponName weaponName) const = 0;
    /// By ascending level.
    virtual void GetUpgradeEffectDatas(WeaponName weaponName, Reply<const std::vector<UpgradeEffectData>&> onDone) = 0;
};

}  // namespace pellowin
