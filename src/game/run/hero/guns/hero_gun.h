#pragma once

#include "engine/scene/component.h"
#include "game/frame/events/bus_keys.h"
#include "game/run/hero/guns/i_hero_weapon.h"

namespace pellowin {

class HeroData;
class IEnemyRegistry;
class IEventBus;
class IGameService;
class ITower;
class ParticleSystem;

/// What the hero's four guns share: their stats, the arms that hold them, and the shot itself. Each adds its cadence,
/// and splits the stat "Damage" among its bullets so that it deals about that much a second.
class HeroGun : public Component, public IHeroWeapon {
public:
    void Fields(FieldList& fields) override;
    void SetData(const HeroWeaponItemSO& heroWeaponItem, const TowerStructureProfile& towerStructureProfile,
                 const HeroProfile& heroProfile, PlayerAnimationEventListener& playerAnimationEvent) final;

protected:
    /// A missing stat reads 0.
    float Stat(std::string_view key) const;
    int BulletAmount() const;
    /// A run is playing and has not finished.
    bool IsFiring() const;

    Vec2 AlongBarrel() const;
    Vec2 TowardAimPoint() const;
    void FireBullet(Vec2 direction, float speed, float damage) const;
    /// The muzzle flash and the sound.
    void Flash(BusKey<> sound) const;
    void PlaySparkle() const;
    void PublishShot() const;
    void Recoil() const;

    PlayerAnimationEventListener& Arms() const { return *arms; }
    void PlayOnArms(std::string_view state, float speed = 1) const;
    /// 0 when the arms have no clips.
    Seconds ClipLength(std::string_view state) const;
    /// The speed at which a clip of that length takes `duration`, within what still looks like a movement.
    static float SpeedToFit(Seconds length, Seconds duration);

private:
    virtual void ReadStats() = 0;
    virtual void OnOpenFire() {}
    /// Each fixed step while it is firing.
    virtual void StepCadence() {}

    void OnFixedUpdate() final;

    Ref<Object> firePoint;
    Ref<ParticleSystem> nuzzleFlash;
    Ref<ParticleSystem> sparkle;

    const HeroWeaponItemSO* item = nullptr;
    const HeroData* heroData = nullptr;
    Ref<PlayerAnimationEventListener> arms;
    Degrees bulletSpread = 0;
    bool wasFiring = false;

    IGameService* gameService = nullptr;
    IEventBus* eventBus = nullptr;
    IEnemyRegistry* enemyRegistry = nullptr;
    ITower* tower = nullptr;
};

}  // namespace pellowin
