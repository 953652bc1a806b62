/*
 * Builds the localization keys and level captions that weapon menus show, reading bought levels
 * from the weapon profile.
 */
#include "game/ui/menus/weapons/weapon_texts.h"

#include "game/data/profiles/weapon_profile.h"
#include "game/device/localization/localize.h"

namespace pellowin {

std::string WeaponNameKey(WeaponName weapon) {
    std::string key = "TEXT_WEAPONSCREEN_";
    // Only ASCII a to z is raised, whatever the locale; other characters pass through unchanged.
    for (const char letter : NameOf(weapon)) key += letter >= 'a' ? static_cast<char>(letter - 'a' + 'A') : letter;
    return key;
}

int MenuLevelOf(WeaponProfile& profile, WeaponName weapon) {
    const WeaponData* record = profile.GetWeapon(weapon);
    return record ? record->Level : 0;
}

std::string WeaponLevelText(int menuLevel) {
    return Localize("TEXT_LEVEL_LABLE2") + std::to_string(SaturatingAdd(menuLevel, 1));
}

}  // namespace pellowin
