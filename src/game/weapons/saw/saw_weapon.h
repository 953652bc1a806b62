#pragma once

#include "core/rng.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "game/weapons/contact/contact_attack.h"
#include "game/weapons/weapon_frame.h"

namespace pellowin {

class DangerArea;
class IResourceManager;
class ParticleSystem;

/// The tower's melee weapon: a spinning blade that cuts every enemy in reach at a steady cadence. Its ability throws
/// the blade to the edge of the view, once or several times, and grows a new one after each throw.
class SawWeapon final : public Component, public IWeapon, public IDamage {
public:
    void Fields(FieldList& fields) override;
    void Validate() override { attack.Validate(); }

    WeaponName GetWeaponName() const override;
    Object& WeaponObject() const override { return GetObject(); }
    void Setup(int blockIndex, int weaponLevel, const WeaponSO& weaponSO) override;

    Team GetTeam() const override { return attack.GetTeam(); }
    float Damage() const override { return attack.Damage(); }

    void FireSawAbility() { StartRoutine(ThrowBlades()); }

private:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Initialise();
    void LoadSparks(std::string_view name, Ref<ParticleSystem>& sparks);
    void Cut(IDamageable& enemy);
    void Recoil();
    void ShowIdleSparks();

    Routine ThrowBlades();
    /// Null when the evolution has no blade to throw.
    DangerArea* CreateThrownBlade();
    Routine Fly(Ref<Object> thrown);
    Routine RegrowBlade();

    Ref<Object> sawBlade;
    /// Played as a blade is thrown.
    Ref<ParticleSystem> sawEffect;
    /// Optional: played at each hit.
    Ref<ParticleSystem> cutEffect;
    /// In degrees a second.
    float idleRotationSpeed = 400;
    float hitRotationSpeed = 1000;
    /// Counts only where there is no bound wall.
    float abilityDistance = 3;
    float moveSpeed = 6;
    float hitPunchDistance = 0.08f;
    Seconds hitPunchDuration = 0.1f;
    Degrees hitRotateAmount = 12;
    Seconds hitRotateDuration = 0.1f;
    Seconds returnDuration = 0.22f;
    Seconds idleDecoupleMinDelay = 3;
    Seconds idleDecoupleMaxDelay = 6;

    // From the block's stats.
    float powerUpDamage = 0;
    int AdditionalAbility = 0;

    float rotationSpeed = 0;
    Vec3 bladeScale;
    Tween recoil;
    bool isAbility = false;
    Ref<ParticleSystem> idleEffect;
    Ref<ParticleSystem> decoupleEffect;
    /// In game time; none during a run.
    std::optional<double> nextIdleEffectTime;
    /// The idle show must not draw on the run's random numbers.
    Rng idleRandom;

    WeaponFrame frame;
    ContactAttack attack{*this, frame, {BusKeys::TWSawIni, BusKeys::TWSawLoop, BusKeys::TWSawTail}};
    IResourceManager* resources = nullptr;
};

}  // namespace pellowin
