#pragma once

#include "engine/scene/component.h"
#include "engine/scene/designer_event.h"
#include "game/data/enums.h"

namespace pellowin {

class Button;
class Image;
class IPlayerProfileManager;
class IScreenManager;
class IWeaponService;
class Text;
class WeaponSO;

/// One weapon on the weapon screen: locked until the player has come far enough, and then the way to its upgrades.
class WeaponCardButton final : public Component {
public:
    void Fields(FieldList& fields) override;

    WeaponName GetWeaponName() const { return weapon; }
    void SetWeaponName(WeaponName value) { weapon = value; }

    DesignerEvent OnClick;

private:
    void OnCreate() override;
    /// Warns of each one that is missing.
    bool HasAllReferences() const;
    void OnReady(IPlayerProfileManager& profiles, IWeaponService& weapons, IScreenManager& screens);
    void ShowWeapon(const WeaponSO& definition, int menuLevel, int levelId);

    WeaponName weapon = WeaponName::Empty;
    Ref<Object> enabledObj;
    Ref<Image> weaponIcon;
    Ref<Text> weaponName;
    Ref<Image> chipIcon;
    Ref<Text> enabledLevelLabel;
    Ref<Button> buttonEnabled;
    Ref<Object> disabledObj;
    Ref<Text> disabledLevelLabel;
};

}  // namespace pellowin
