#pragma once

#include "core/rng.h"
#include "engine/assets/asset_ref.h"
#include "engine/scene/component.h"
#include "game/weapons/weapon_frame.h"

namespace pellowin {

class IEnemyRegistry;
class ITower;
class ParticleSystem;
class SpriteDamageFlash;

/// The tower weapon that fires bursts from its barrels in turn, wherever its aim controller points it. During its
/// ability it glows and fires denser bursts of explosive bullets. Between runs it only shows off its muzzle flashes.
class MachineGunWeapon final : public Component, public IWeapon {
public:
    void Fields(FieldList& fields) override;

    WeaponName GetWeaponName() const override;
    Object& WeaponObject() const override { return GetObject(); }
    void Setup(int blockIndex, int weaponLevel, const WeaponSO& weaponSO) override;

private:
    void OnFixedUpdate() override;
    void OnDestroy() override { frame.Leave(); }

    void Initialise();
    void ConfigureAim();
    Routine Rage();

    void StartBurst();
    void StepBurst();
    void FireBullet();
    void StepIdleShow();
    void ShowShot(std::size_t index);

    TemplateRef bulletPrefab;
    /// These three lists go together by index; a fire point may lack a flash or a barrel.
    std::vector<Ref<Object>> firePoints;
    std::vector<Ref<ParticleSystem>> muzzleFlashes;
    std::vector<Ref<Object>> gunBarrels;
    Ref<ParticleSystem> sparkle;
    Ref<ParticleSystem> idleSparkle;
    std::vector<Ref<SpriteDamageFlash>> spriteFlashes;
    Seconds idleMuzzleFlashDelay = 0.2f;
    int maxIdleFlashes = 3;
    Seconds idleFlashSequenceCooldown = 1.5f;
    float barrelKickDistance = 0.08f;
    Seconds barrelKickTime = 0.05f;

    // From the block's stats.
    float machineGunDamage = 5;
    float baseDamage = 5;
    float abilityDamage = 0;
    int bulletsPerBurst = 6;
    int AbilityBulletsPerBurst = 6;
    Seconds burstDuration = 0.4f;
    Seconds burstCooldown = 0.6f;
    float projectileSpeed = 15;
    Degrees bulletSpread = 3;

    bool mgActive = false;
    bool isBursting = false;
    int bulletsShot = 0;
    std::size_t currentFireIndex = 0;
    Seconds shotTimer = 0;
    Seconds cooldownTimer = 0;
    Seconds idleMuzzleFlashTimer = 0;
    int idleFlashesShot = 0;
    Seconds currentIdleFlashSequenceCooldown = 0;
    std::vector<Vec3> barrelRests;
    /// The idle show lasts as long as the player dawdles, so it must not draw on the run's random numbers.
    Rng idleRandom;

    WeaponFrame frame;
    IEnemyRegistry* enemyRegistry = nullptr;
    ITower* tower = nullptr;
};

}  // namespace pellowin
