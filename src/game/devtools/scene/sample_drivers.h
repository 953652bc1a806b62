#pragma once

#include "engine/assets/template.h"

// What stands between the test scene's buttons and the components that only code can set going.

namespace pellowin {

class FloatingDmgView;
class IWeaponService;
class LevelChangerButton;
class LevelIndicator;
class PopNumberUsageExample;
class TowerUpgradeItemList;
class WeaponUpgradeList;
class levelItemList;

/// Keeps one fresh copy of `sample` as its child. Action: `Respawn`.
class SampleSpawner final : public Component {
public:
    void Fields(FieldList& fields) override { fields.Add("sample", sample).Required(); }
    void Actions(ActionList& actions) override;

private:
    void Respawn();

    TemplateRef sample;
};

/// Actions: `Shoot` fires a plain `projectile` to the right, and `ShowNumbers` shows `damage` in both kinds of number,
/// as a critical hit every other time.
class CombatSampleDriver final : public Component {
public:
    void Fields(FieldList& fields) override;
    void Actions(ActionList& actions) override;

private:
    void Shoot();
    void ShowNumbers();

    TemplateRef projectile;
    float speed = 0;
    int damage = 0;
    Ref<PopNumberUsageExample> popNumber;
    Ref<FloatingDmgView> floatingNumber;
    bool isCritical = false;
};

/// Shows one of a few levels on a button, a row of pips and the plain lists. Action: `NextLevel`.
class MenuSampleDriver final : public Component {
public:
    void Fields(FieldList& fields) override;
    void Actions(ActionList& actions) override;

private:
    void OnStart() override;

    void ShowLevel(int index);
    void FillLists(IWeaponService& weapons);

    Ref<LevelChangerButton> levelButton;
    /// One for each level.
    std::vector<Ref<LevelIndicator>> pips;
    Ref<levelItemList> levelList;
    TemplateRef levelCell;
    Ref<WeaponUpgradeList> weaponList;
    Ref<TowerUpgradeItemList> towerList;
    int level = 0;
};

}  // namespace pellowin
