#pragma once

#include "engine/assets/layers.h"
#include "engine/scene/component.h"
#include "game/weapons/laser/laser_beam.h"
#include "game/weapons/weapon_frame.h"

namespace pellowin {

class IDamageable;
class IEnemyRegistry;
class SpriteDamageFlash;

/// The tower weapon that holds a beam on the nearest enemy ahead, in phases on and off; the first body in the way takes
/// the hits. Its ability sweeps the beam's end along the road and hurts everything that the whole beam crosses.
class LaserGunWeapon final : public Component, public IWeapon {
public:
    void Fields(FieldList& fields) override;

    WeaponName GetWeaponName() const override;
    Object& WeaponObject() const override { return GetObject(); }
    void Setup(int blockIndex, int weaponLevel, const WeaponSO& weaponSO) override;

private:
    void OnFixedUpdate() override;
    void OnDestroy() override;

    void Initialise();
    void StepNormalFire();
    bool IsValidTarget(const IDamageable& target) const;
    IDamageable* LeftmostEnemyAhead() const;
    void TurnGun(Vec2 direction);
    void FireBeam();

    void UseAbility();
    void StepSweep();
    void HurtAlong(Vec2 from, Vec2 to) const;

    /// The beam leaves along its x axis.
    Ref<Object> gun;
    Ref<Object> firePoint;
    std::vector<Ref<SpriteDamageFlash>> spriteFlashes;
    float abilityWidth = 0.6f;
    /// In degrees a second.
    float rotationSpeed = 720;
    bool smoothRotation = true;
    LayerMask groundMask;
    LayerMask enemyMask;

    // From the block's stats. Both damages are those of one hit.
    float Damage = 0;
    float powerUpDamage = 0;
    float sweepSpeed = 6;
    Seconds NormalFireDuration = 0;
    Seconds NormalFireCooldown = 0;
    float maxRange = 10;

    Ref<IDamageable> currentTarget;
    /// It is in an on phase.
    bool isActive = false;
    Seconds shotingTimer = 0;
    /// The game times of the last hits.
    double timeDamage = 0;
    double timeDamageAbility = 0;
    bool abilityActive = false;
    Seconds abilityTimer = 0;
    /// The end of the sweeping beam.
    Vec2 groundPointA;

    WeaponFrame frame;
    LaserBeam beam{frame};
    IEnemyRegistry* enemyRegistry = nullptr;
};

}  // namespace pellowin
