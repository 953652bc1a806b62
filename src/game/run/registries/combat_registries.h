#pragma once

#include "game/run/registries/run_registry.h"

namespace pellowin {

// These three empty themselves whenever a run starts or ends.

class IGameService;

/// All that the tower can shoot at.
class EnemyRegistry final : public RunRegistry<IEnemyRegistry, IDamageable> {
public:
    explicit EnemyRegistry(IGameService& gameService);

    /// Ignores an enemy that is gone or listed already.
    void Add(Ref<IDamageable> enemy) override;
};

/// The parts of the tower that enemies can hurt.
class TowerDamagebleRegistry final : public RunRegistry<ITowerDamagebleRegistry, IDamageable> {
public:
    explicit TowerDamagebleRegistry(IGameService& gameService);

    void Add(Ref<IDamageable> part) override;
    void Remove(Ref<IDamageable> part) override;

    /// After each `Add` and `Remove`.
    Signal<> OnRegistryChanged;
};

/// The weapons that the tower carries.
class TowerWeaponRegistery final : public RunRegistry<ITowerWeaponRegistry, IWeapon> {
public:
    explicit TowerWeaponRegistery(IGameService& gameService);

    void Add(Ref<IWeapon> weapon) override;
    void Remove(Ref<IWeapon> weapon) override;
};

}  // namespace pellowin
