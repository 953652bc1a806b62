#pragma once

#include "engine/assets/layers.h"
#include "engine/scene/component.h"
#include "game/contracts/run_registries.h"

namespace pellowin {

class IGameService;
class IPoolSystem;
class Rigidbody;

/// A pooled shot of an enemy. It hurts the first tower part that it flies into or, with `InstanceDamage`, a random one
/// as soon as it is fired, and is then only for show.
class EnemyProjectile final : public Component, public IDamage {
public:
    void Fields(FieldList& fields) override;

    Team GetTeam() const override { return team; }
    float Damage() const override { return damage; }
    /// Sends it off along its own x axis.
    void Fire(float shotDamage, float speed);

private:
    static constexpr Seconds kDestroyDelay = 5;

    void OnCreate() override;
    void OnEnable() override;
    void OnFixedUpdate() override;

    void Init(IPoolSystem& pool, IGameService& gameService, ITowerDamagebleRegistry& towerParts);
    void HitWhatIsAhead();

    LayerMask hitMask;
    Team team = Team::Enemy;
    bool InstanceDamage = false;

    IPoolSystem* poolSystem = nullptr;
    ITowerDamagebleRegistry* towerDamagebleRegistry = nullptr;
    Ref<Rigidbody> rigidbody2d;
    float damage = 0;
    Seconds timer = 0;
};

}  // namespace pellowin
