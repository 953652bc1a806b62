/*
 * Shows one weapon as an open or a locked card and opens its upgrade popup on a click. OnCreate
 * goes on only when the scene references are all there; OnReady then wires the button and asks the
 * weapon service for the definition, and ShowWeapon draws the card once that arrives. A missing
 * reference, a missing profile or a failed request ends in a logged warning and leaves the card
 * undrawn.
 */
#include "game/ui/menus/weapons/weapon_card_button.h"

#include "core/log.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/contracts/i_weapon_service.h"
#include "game/data/definitions/weapon_so.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/level_profile.h"
#include "game/data/profiles/weapon_profile.h"
#include "game/device/localization/localize.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/screens/i_screen_manager.h"
#include "game/ui/menus/weapons/weapon_texts.h"

namespace pellowin {

void WeaponCardButton::Fields(FieldList& fields) {
    // This key differs only by case from the one of the name label below, and it holds the weapon
    // itself.
    fields.Add("WeaponName", weapon);
    fields.Add("enabledObj", enabledObj);
    fields.Add("weaponIcon", weaponIcon);
    fields.Add("weaponName", weaponName);
    fields.Add("chipIcon", chipIcon);
    fields.Add("enabledLevelLabel", enabledLevelLabel);
    fields.Add("buttonEnabled", buttonEnabled);
    fields.Add("disabledObj", disabledObj);
    fields.Add("disabledLevelLabel", disabledLevelLabel);
    fields.Add("OnClick", OnClick);
}

void WeaponCardButton::OnCreate() {
    if (HasAllReferences()) Bootstrapper::OnReadyAddListener(this, &WeaponCardButton::OnReady);
}

bool WeaponCardButton::HasAllReferences() const {
    // Only ever cleared, so the checks go on after the first gap and one run names them all.
    bool hasAll = true;
    const auto check = [&](const auto& reference, std::string_view name) {
        if (reference) return;
        Log::Warning("WeaponCardButton: reference «{}» is missing.", name);
        hasAll = false;
    };
    // Fields does not mark these as required, so a reference that OnReady or ShowWeapon comes to
    // use needs a line here too.
    check(enabledObj, "enabledObj");
    check(weaponIcon, "weaponIcon");
    check(weaponName, "weaponName");
    check(chipIcon, "chipIcon");
    check(enabledLevelLabel, "enabledLevelLabel");
    check(buttonEnabled, "buttonEnabled");
    check(disabledObj, "disabledObj");
    check(disabledLevelLabel, "disabledLevelLabel");
    return hasAll;
}

void WeaponCardButton::OnReady(IPlayerProfileManager& profiles, IWeaponService& weapons, IScreenManager& screens) {
    // Added before the profiles are checked, so the popup can be opened even if the card cannot be
    // drawn.
    buttonEnabled->onClick.Add(this, [this, &screens] {
        screens.ShowPopup("WeaponUpgradePopup", {}, {}, {weapon, weaponIcon});
        OnClick.Invoke();
    });

    const LevelProfile* level = profiles.Get<LevelProfile>();
    WeaponProfile* owned = profiles.Get<WeaponProfile>();
    if (!level || !owned) return Log::Warning("WeaponCardButton: profile data missing.");
    // The pointers are copied because the answer may come after OnReady has returned. Both levels
    // are read inside, so the card shows them as they stand when the answer arrives.
    const auto show = [=, this](const WeaponSO* definition) {
        if (definition) ShowWeapon(*definition, MenuLevelOf(*owned, weapon), level->CurrentLevel());
    };
    const auto warn = [](const std::exception& failure) {
        Log::Warning("{0}: GetWeaponData failed: {1}", "WeaponCardButton", failure.what());
    };
    weapons.GetWeaponData(weapon, {this, show}, {this, warn});
}

void WeaponCardButton::ShowWeapon(const WeaponSO& definition, int menuLevel, int levelId) {
    // The threshold itself is enough: with playerLevelToUnlock at 4, level 3 is locked and level 4
    // is open.
    const bool isLocked = levelId < definition.playerLevelToUnlock;
    enabledObj->SetActive(!isLocked);
    disabledObj->SetActive(isLocked);
    weaponIcon->SetSprite(definition.icon);
    weaponName->SetKey(WeaponNameKey(weapon));
    chipIcon->SetSprite(definition.chipIcon);
    enabledLevelLabel->SetText(WeaponLevelText(menuLevel));
    // The label shows one more than the stored threshold, so 4 reads as 5. It is set for open
    // cards too, though only the disabled part is meant to show it.
    disabledLevelLabel->SetText(Localize("TEXT_UNLOCKAT_LABLE") + std::to_string(definition.playerLevelToUnlock + 1));
}

}  // namespace pellowin
