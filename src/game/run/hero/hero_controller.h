#pragma once

#include "game/combat/damageable.h"
#include "game/run/hero/hero_outfit.h"

namespace pellowin {

class Animator;
class DamageFlash;
class HeroProfile;
class IEventBus;
class IGameService;
class IHeroService;
class IPlayerProfileManager;
class ITower;
class ITowerDamagebleRegistry;
class LevelProfile;
class PlayerAnimationEventListener;
class TowerStructureProfile;
class HeroGrenadeItemSO;
class HeroWeaponItemSO;

/// The hero on top of the tower. She wears and holds what the hero profile has equipped, recoils at each shot and
/// throws a grenade as her ability. Her death ends the run.
class HeroController final : public Damageable {
public:
    void Fields(FieldList& fields) override;

    void refreshVisuals();
    void PutOnHat(int headID);
    void PutOnCloth(int armorID);

    Team GetTeam() const override { return Team::Player; }
    void SetHP(float value) override;
    void OnDamage() override;
    void Dead() override;

private:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnReady(IPlayerProfileManager& profiles);
    float Stat(std::string_view key) const;
    /// Calls `use` with the item once it is known, unless it is of another kind.
    template <class Item, class Use>
    void WithItem(int id, Use use);
    void TakeUpGun(const HeroWeaponItemSO& item);

    void OnShot();
    void OnHeroAbility();
    void ThrowGrenade();
    void ReportCooldown() const;

    /// What recoils.
    Ref<Object> HeroRoot;
    Degrees HeroShakeOnShotValue = 0;
    Seconds HeroShakeOnShotSmooth = 0;
    Ref<Object> WeaponPlaceHolder;
    Vec2 throwDirection{1, 1};
    Ref<Animator> animator;
    Ref<PlayerAnimationEventListener> playerAnimationEvent;
    HeroOutfit outfit;

    Seconds PowerCoolDown = 0;
    Seconds timer = 0;
    bool IsSetuped = false;
    Degrees curentShakeValue = 0;
    float shackVelocity = 0;
    Ref<DamageFlash> damageFlash;
    const HeroGrenadeItemSO* heroGrenadeItem = nullptr;

    HeroProfile* heroProfile = nullptr;
    TowerStructureProfile* towerStructureProfile = nullptr;
    LevelProfile* levelProfile = nullptr;
    IHeroService* heroService = nullptr;
    ITowerDamagebleRegistry* damageableRegistry = nullptr;
    IGameService* gameService = nullptr;
    IEventBus* eventBus = nullptr;
    ITower* tower = nullptr;
};

}  // namespace pellowin
