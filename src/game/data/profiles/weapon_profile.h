#pragma once

#include <array>

#include "game/data/enums.h"
#include "game/data/profiles/user_profile.h"

namespace pellowin {

class WeaponPerkSO;

struct WeaponParameter {
    pellowin::WeaponField WeaponField{};
    float value = 0;

    void Fields(FieldList& fields);
};

/// What the weapon screen has bought for one kind of weapon.
struct WeaponData {
    pellowin::WeaponName WeaponName{};
    int WeaponID = 0;
    int Level = 0;
    std::vector<WeaponParameter> parameters;
    /// The evolution perks that were unlocked for it.
    std::vector<int> Perks;

    void AddPerk(const WeaponPerkSO& weaponPerk);
    void AddValue(WeaponField field, float value);
    /// 0 when it has no such parameter.
    float GetValue(WeaponField field) const;
    void Fields(FieldList& fields);
};

struct WeaponChipCounter {
    pellowin::ChipType ChipType{};
    int Count = 0;

    void Fields(FieldList& fields);
};

/// The player's tower weapons, and the gears and chips that upgrade them. Nothing here saves or notifies.
class WeaponProfile final : public UserProfile {
public:
    WeaponProfile();

    std::string_view Key() const override { return "WeaponProfile"; }
    void Fields(FieldList& fields) override;
    void SetDefault() override;

    int Gears() const { return gears; }
    void SetGears(int amount) { gears = amount; }
    /// Null for `Empty`.
    WeaponData* GetWeapon(WeaponName weaponName);

    int ChipCount(ChipType chip) const;
    void AddChips(ChipType chip, int value);
    /// Gives them all to one of the unlocked weapons.
    void AddRandomChip(int amount);

    /// Weapon ids.
    std::vector<int> UnlockedWeapons{1, 2, 3};
    std::vector<WeaponChipCounter> Chips;

private:
    static constexpr int kWeaponCount = static_cast<int>(WeaponName::Empty);

    std::array<WeaponData, kWeaponCount> weapons;
    int gears = 5;
};

}  // namespace pellowin
