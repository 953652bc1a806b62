/*
 * Quotes, checks and carries out weapon upgrades, where the quote and the check change nothing and
 * UpgradeWeapon repeats both itself before charging.
 */
#pragma once

#include "game/contracts/i_weapon_service.h"
#include "game/economy/collaborators.h"
#include "game/economy/player_profiles.h"

namespace pellowin {

/// Sells the weapons' lasting levels. Most cost gears; every few levels one costs the weapon's own chips.
class WeaponService final : public IWeaponService, public Tracked {
public:
    WeaponService(IPlayerProfileManager& profileManager, IResourceManager& resources, ITowerUpgradeData& balance,
                  ILogger& logger, IEventBus& eventBus);

    void GetWeapon(int blockIndex, Reply<const WeaponSO*> onDone) override;
    void GetWeaponData(WeaponName name, Reply<const WeaponSO*> onDone,
                       Reply<const std::exception&> onFailed = {}) override;
    // Empty when the weapon has no record or no balance row.
    std::optional<WeaponUpgradePrice> GetNextUpgradePrice(WeaponName weaponName) const override;
    // When the upgrade cannot be paid for, nothing changes and onDone is not called.
    void UpgradeWeapon(WeaponName weaponName, Reply<> onDone = {}) override;
    bool CanUpgradeWeapon(WeaponName weaponName) const override;
    void GetUpgradeEffectDatas(WeaponName weaponName, Reply<const std::vector<UpgradeEffectData>&> onDone) override;

private:
    const WeaponPerkSO* PerkAt(WeaponName weaponName, int level) const;
    // False means the profile has no row for that chip, which is not the same as a count of zero.
    bool HasChipCounter(ChipType chipType) const;

    PlayerProfiles profiles;
    IResourceManager& resources;
    ITowerUpgradeData& balance;
    ILogger& logger;
    IEventBus& eventBus;
};

}  // namespace pellowin
