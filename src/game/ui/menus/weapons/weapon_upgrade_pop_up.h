/*
 * Shows a weapon's upgrade state and sells its next level. Show brings the weapon and the
 * services, OnReady finds the profile and definition, and later profile changes drive
 * StateHasChanged, which redraws the contents.
 */
#pragma once

#include "engine/animation/tween.h"
#include "game/data/enums.h"
#include "game/frame/screens/popup.h"

namespace pellowin {

class Button;
class CanvasGroup;
class CurrencyHolder;
class IEventBus;
class Image;
class IPlayerProfileManager;
class IScreenManager;
class ITowerUpgradeData;
class IWeaponService;
class IWeaponUpgradeList;
class Text;
class WeaponProfile;
class WeaponSO;

/// One weapon's lasting level: what it does now and next, what the next costs, and the button that buys it. Its
/// parameter is the `WeaponName`.
class WeaponUpgradePopUp final : public Popup {
public:
    std::string_view Name() const override { return "WeaponUpgradePopUp"; }
    void Fields(FieldList& fields) override;
    void Show(PopupCallback onDone, std::function<void()> onClosed, const PopupParameters& parameters) override;

    // Dereferences the required list field, so it is valid only after the fields have been filled.
    IWeaponUpgradeList& GetWeaponUpgradeList() const;
    void StateHasChanged();

private:
    void OnDestroy() override;
    void OnReady();
    void ShowDamage(int level) const;
    void ShowCost() const;
    void Upgrade();
    void PlayUpgradeEffect();

    Ref<CurrencyHolder> chipHolder;
    Ref<CurrencyHolder> gearHolder;
    Ref<Text> nameLabel;
    Ref<Text> levelLabel;
    Ref<Text> damageNowLabel;
    Ref<Text> damageNextLabel;
    Ref<Text> descriptionLabel;
    Ref<Text> costLabel;
    Ref<Image> weaponIcon;
    Ref<Button> upgradeButton;
    Ref<CanvasGroup> upgradeEffect;
    Ref<Button> closeButton;
    Ref<IWeaponUpgradeList> list;

    IEventBus* eventBus = nullptr;
    IWeaponService* weaponService = nullptr;
    IPlayerProfileManager* profileManager = nullptr;
    ITowerUpgradeData* towerUpgradeData = nullptr;
    IScreenManager* screenManager = nullptr;
    // Null until OnReady runs; OnDestroy uses that to tell whether there is anything to save.
    WeaponProfile* weaponProfile = nullptr;
    WeaponName weaponName{};
    // Stays null when the weapon service finds no such weapon.
    const WeaponSO* definition = nullptr;
    // Where each run of the effect starts, whatever point the previous run had reached.
    Vec2 effectRestingPosition;
    // The latest run, kept so that a new one can stop it.
    Tween effect;
};

}  // namespace pellowin
