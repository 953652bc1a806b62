#pragma once

#include <vector>

#include "core/signal.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "game/data/enums.h"

namespace pellowin {

class Button;
class IGameService;
class IPlayerProfileManager;
class IResourceManager;
class ITowerWeaponRegistry;
class Image;
class Text;

/// A button that fires an ability for power. A bright overlay covers it while the power suffices, and fills as the
/// ability cools down. Every tap is passed on: the game service refuses what is not ready.
class AbilityUI : public Component {
public:
    void Fields(FieldList& fields) override;
    /// It is in view and can be paid for.
    bool IsActive() const;
    /// It has cooled down as well, so that a tap would fire.
    bool IsReady() const;
    int Cost() const { return cost; }

    Signal<> OnClick;

protected:
    void Connect(IGameService& gameService);
    void SetCost(int value);
    /// From 0 to 1, which means ready.
    void SetCooldown(float value);

    Ref<Image> DisabledIcon;

private:
    virtual void Use(IGameService& gameService) = 0;
    void OnUpdate() override;

    /// Holds all that shows. It is hidden while the run is finished, and returns after a respawn.
    Ref<Button> btnApply;
    Ref<Image> cooldown;
    /// Shown while a tap would fire.
    Ref<Object> readyShine;
    Ref<Text> txtCost;
    IGameService* service = nullptr;
    int cost = 0;
};

/// Throws the hero's grenade.
class HeroAbilityUI final : public AbilityUI {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void OnReady(IGameService& gameService, IPlayerProfileManager& profiles, IResourceManager& resources);
    void Use(IGameService& gameService) override;

    Ref<Image> AbilityIcon;
};

/// Fires the ability of every weapon of one kind.
class WeaponAbilityUI final : public AbilityUI {
public:
    void Fields(FieldList& fields) override;
    void Setup(WeaponName weapon);
    WeaponName GetWeaponName() const { return weaponName; }

private:
    void OnReady(IGameService& gameService, IResourceManager& resources);
    void Use(IGameService& gameService) override;

    Ref<Image> image;
    WeaponName weaponName = WeaponName::Empty;
};

/// Keeps one ability button for each kind of weapon on the tower.
class WeaponAbilityList final : public Component {
public:
    void Fields(FieldList& fields) override { fields.Add("cell", cell).Required(); }

private:
    void OnCreate() override;
    void OnFrameEnd() override;
    void OnReady(ITowerWeaponRegistry& registry);

    Ref<WeaponAbilityUI> cell;
    ITowerWeaponRegistry* towerWeaponRegistry = nullptr;
    std::vector<Ref<WeaponAbilityUI>> cells;
    bool statehasChanged = false;
};

}  // namespace pellowin
