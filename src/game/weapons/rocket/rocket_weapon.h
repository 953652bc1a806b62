#pragma once

#include "engine/assets/asset_ref.h"
#include "engine/assets/layers.h"
#include "engine/scene/component.h"
#include "game/weapons/weapon_frame.h"

namespace pellowin {

class IDamageable;
class IEnemyRegistry;

/// The tower weapon that fires homing rockets from a rack at the nearest enemy, and reloads when the rack is empty.
/// Its ability tilts it up and rains ten rockets on the road ahead, some of them on the boss.
class RocketWeapon final : public Component, public IWeapon {
public:
    void Fields(FieldList& fields) override;

    WeaponName GetWeaponName() const override;
    Object& WeaponObject() const override { return GetObject(); }
    void Setup(int blockIndex, int weaponLevel, const WeaponSO& weaponSO) override;

private:
    void OnFixedUpdate() override;
    void OnDestroy() override { frame.Leave(); }

    void Initialise();
    IDamageable* NearestInReach() const;
    void FireFromRack(const IDamageable& target);
    Routine Reload();

    void UseAbility();
    void SetTilted(bool isTilted);
    Routine Barrage(Vec2 ground);
    Object* BossTransform() const;

    /// The barrage fires it too, unless the evolution has an ability template.
    TemplateRef rocketPrefab;
    /// Where the barrage leaves.
    Ref<Object> firePoint;
    /// Those on the rack, in firing order.
    std::vector<Ref<Object>> rockets;
    Ref<Object> rocketHolder;
    Seconds fireCooldown = 1.2f;
    bool homing = true;
    float maxAimDistance = 15;
    float holderKickDistance = 0.12f;
    Seconds holderKickTime = 0.06f;
    Seconds abilityDuration = 1;
    LayerMask groundMask;

    // From the block's stats.
    float baseDamage = 0;
    float abilityDamage = 0;
    float rocketStartSpeed = 6;
    float abilityRocketStartSpeed = 6;

    std::size_t rocketIndex = 0;
    bool isReloading = false;
    double nextFireTime = 0;
    /// What is left of the ability.
    Seconds abilityTimer = 0;
    Vec3 holderRest;

    WeaponFrame frame;
    IEnemyRegistry* enemyRegistry = nullptr;
};

}  // namespace pellowin
