/*
 * Keeps the level, parameters and perks of each tower weapon, along with gears and chips. Weapons
 * sit in a fixed array indexed by their enum value, and the constructor, Fields and GetWeapon all
 * rely on that order. Parameters and chips are rows searched by key instead, so their order does
 * not matter.
 */
#include "game/data/profiles/weapon_profile.h"

#include "core/lists.h"
#include "engine/scene/scene.h"
#include "game/data/definitions/weapon_so.h"

namespace pellowin {

void WeaponParameter::Fields(FieldList& fields) {
    fields.Add("WeaponField", WeaponField);
    fields.Add("value", value);
}

void WeaponData::Fields(FieldList& fields) {
    fields.Add("WeaponName", WeaponName);
    fields.Add("WeaponID", WeaponID);
    fields.Add("Level", Level);
    fields.Add("parameters", parameters);
    fields.Add("Perks", Perks);
}

// A perk either records its id, once, or raises a parameter. The second kind adds up each time it
// is applied.
void WeaponData::AddPerk(const WeaponPerkSO& weaponPerk) {
    if (weaponPerk.AddAsPerk) {
        AddUnique(Perks, weaponPerk.TargetPerkID);
    } else {
        AddValue(weaponPerk.FieldToOverride, weaponPerk.value);
    }
}

// Adds to the present value despite the perk's FieldToOverride: 0.5 plus 0.25 gives 0.75. A field
// without a row starts at the given value.
void WeaponData::AddValue(WeaponField field, float value) {
    if (WeaponParameter* parameter = FindRow(parameters, field, &WeaponParameter::WeaponField)) {
        parameter->value += value;
    } else {
        parameters.push_back({field, value});
    }
}

float WeaponData::GetValue(WeaponField field) const {
    const WeaponParameter* parameter = FindRow(parameters, field, &WeaponParameter::WeaponField);
    return parameter ? parameter->value : 0;
}

void WeaponChipCounter::Fields(FieldList& fields) {
    fields.Add("ChipType", ChipType);
    fields.Add("Count", Count);
}

WeaponProfile::WeaponProfile() {
    for (int i = 0; i < kWeaponCount; ++i) {
        weapons[i].WeaponName = static_cast<WeaponName>(i);
        weapons[i].WeaponID = WeaponIdOf(weapons[i].WeaponName);
    }
    using enum ChipType;
    Chips = {{SawChips},    {FlameChips},     {BulletChips},  {LaserChips}, {ShockChips},
             {RocketChips}, {BoomerangChips}, {FreezerChips}, {PlasmaChips}};
}

void WeaponProfile::Fields(FieldList& fields) {
    // Each name is paired with the weapon at the same index, so the order must follow WeaponName.
    // These are the storage names; changing one cuts that weapon off from its saved data.
    constexpr std::array<std::string_view, kWeaponCount> kStoredNames{
        "SawWeapon",    "FlameThrowerWeapon", "MachineGunWeapon", "ShockerWeapon", "LaserWeapon",
        "RocketWeapon", "BoomerangWeapon",    "Freezer",          "Plasma",
    };
    for (int i = 0; i < kWeaponCount; ++i) fields.Add(kStoredNames[i], weapons[i]).Cheat();
    fields.Add("UnlockedWeapons", UnlockedWeapons).Cheat();
    fields.Add("gears", gears).Cheat();
    fields.Add("Chips", Chips).Cheat();
}

void WeaponProfile::SetDefault() {
    WeaponProfile firstRun;
    ResetTo(firstRun);
}

WeaponData* WeaponProfile::GetWeapon(WeaponName weaponName) {
    // `Empty` equals the array size and so fails the check below; a negative value becomes a huge
    // index and fails too.
    const auto index = static_cast<std::size_t>(weaponName);
    return index < weapons.size() ? &weapons[index] : nullptr;
}

int WeaponProfile::ChipCount(ChipType chip) const {
    const WeaponChipCounter* counter = FindRow(Chips, chip, &WeaponChipCounter::ChipType);
    return counter ? counter->Count : 0;
}

// A chip type without a row is ignored, not added.
void WeaponProfile::AddChips(ChipType chip, int value) {
    WeaponChipCounter* counter = FindRow(Chips, chip, &WeaponChipCounter::ChipType);
    if (counter) counter->Count = SaturatingAdd(counter->Count, value);
}

void WeaponProfile::AddRandomChip(int amount) {
    if (UnlockedWeapons.empty() || amount == 0) return;
    // The upper bound is excluded, so three entries give an index from 0 to 2. An id listed twice
    // is twice as likely.
    const int weaponID = UnlockedWeapons[Random().Range(0, static_cast<int>(UnlockedWeapons.size()))];
    // Ids start at 1 and chip types at 0, so id 3 adds to the chip type with value 2. An id
    // outside the range gives nothing.
    if (weaponID >= 1 && weaponID <= kWeaponCount) AddChips(static_cast<ChipType>(weaponID - 1), amount);
}

}  // namespace pellowin
