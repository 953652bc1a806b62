#pragma once

#include "core/curve.h"
#include "engine/assets/layers.h"
#include "engine/scene/component.h"
#include "game/combat/hit_times.h"
#include "game/contracts/i_damageable.h"
#include "game/weapons/flamethrower/flame_sound.h"
#include "game/weapons/weapon_frame.h"

namespace pellowin {

class FlameFrameController;
class ICheckPointRegistry;
class IEnemyRegistry;
class SpriteDamageFlash;
class SpriteRenderer;
class WeaponAimController;

/// The tower weapon that sprays a cone of flame in bursts, burning everything inside it. During its ability the flame
/// is hotter, reaches half again as far and sweeps the road from near to far.
class FlameThrowerWeapon final : public Component, public IWeapon, public IDamage {
public:
    void Fields(FieldList& fields) override;

    WeaponName GetWeaponName() const override;
    Object& WeaponObject() const override { return GetObject(); }
    void Setup(int blockIndex, int weaponLevel, const WeaponSO& weaponSO) override;

    Team GetTeam() const override { return team; }
    float Damage() const override { return abilityActive ? PowerUpdamage : normalDamage; }
    bool IsFiring() const { return (normalFiring || abilityActive) && frame.IsPlaying(); }

private:
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Initialise();
    bool IsRunOn() const { return frame.IsPlaying() && !frame.IsGameFinished(); }
    Routine BurstCycle();
    void UseAbility();
    Routine Inferno();
    Routine Pulse(Seconds duration);

    bool IsInCone(Vec3 point) const;
    void Burn(IDamageable* target);
    void ShowFlame();
    void ShowHeat();

    /// The flame leaves along its forward axis.
    Ref<Object> shotPosition;
    Ref<FlameFrameController> flameParticle;
    /// What pulses during the ability; the first child unless it is set.
    Ref<Object> Base;
    Team team = Team::Player;
    Ref<SpriteRenderer> hotImage;
    /// In heat, which runs from 0 to 1, a second.
    float heatUpSpeed = 0.5f;
    float coolDownSpeed = 0.7f;
    /// The flame's length factor runs between these as the ground ahead lies from `minDistance` to `maxDistance` away.
    float minFlameZ = 1;
    float maxFlameZ = 5;
    float maxFlameZ_Ability = 20;
    float minDistance = 0.3f;
    float maxDistance = 6;
    LayerMask groundLayer;
    /// Half the cone's opening, in degrees, by distance from the muzzle.
    Curve anglePerDistance;
    float punchScale = 1.05f;
    std::vector<Ref<SpriteDamageFlash>> damageFlashs;

    // From the block's stats.
    float Range = 0;
    float normalDamage = 0;
    float PowerUpdamage = 0;
    Seconds DamageRate = 0.5f;
    Seconds NormalFireDuration = 2;
    Seconds NormalFireCooldown = 3;

    bool normalFiring = false;
    bool abilityActive = false;
    float heatValue = 0;
    Vec3 startScale;
    HitTimes DamageablesLastTimeHited;
    RoutineHandle abilityCoroutine;
    RoutineHandle pulseCoroutine;

    WeaponFrame frame;
    FlameSound sound{frame};
    Ref<WeaponAimController> weaponAim;
    IEnemyRegistry* enemyRegistry = nullptr;
    ICheckPointRegistry* checkPointRegistry = nullptr;
};

}  // namespace pellowin
