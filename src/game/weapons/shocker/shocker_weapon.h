#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "game/weapons/contact/contact_attack.h"
#include "game/weapons/weapon_frame.h"

namespace pellowin {

/// The tower weapon whose two arms shock every enemy in reach, each on a clock of its own. Its ability sends one or
/// several electric waves down the road.
class ShockerWeapon final : public Component, public IWeapon, public IDamage {
public:
    void Fields(FieldList& fields) override;
    void Validate() override;

    WeaponName GetWeaponName() const override;
    Object& WeaponObject() const override { return GetObject(); }
    void Setup(int blockIndex, int weaponLevel, const WeaponSO& weaponSO) override;

    Team GetTeam() const override { return attack.GetTeam(); }
    float Damage() const override { return attack.Damage(); }

private:
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Initialise();
    void SwingArms();
    void ShowShock(bool isOn);
    void UseAbility();
    Routine SendWaves();

    /// On while enemies are in reach, and for `particleOffDelay` after.
    Ref<Object> shockParticle;
    Seconds particleOffDelay = 2;
    Ref<Object> UpperArm;
    Ref<Object> BottomArm;
    Degrees armRotateAmount = 10;
    Seconds hitAnimDuration = 0.08f;
    Seconds returnAnimDuration = 0.18f;
    float abilityDistance = 6;
    float moveSpeed = 6;

    // From the block's stats.
    float abilityDamage = 0;
    int AdditionalAbility = 0;

    bool hasActiveTargets = false;
    Seconds timeSinceLastTarget = 0;
    Tween swing;
    RoutineHandle abilityRoutine;

    WeaponFrame frame;
    ContactAttack attack{*this, frame, {BusKeys::TWShockerIni, BusKeys::TWShockerLoop, BusKeys::TWShockerTail}};
};

}  // namespace pellowin
