#pragma once

#include "engine/assets/asset_ref.h"
#include "game/run/enemies/modules/enemy_module.h"

namespace pellowin {

/// Strikes the `DamageCount` nearest tower parts at once and then every "DamageRate" seconds; with `DontUseTimer`,
/// only once.
class CloseRangeDamageModule final : public EnemyModule {
    void Fields(FieldList& fields) override;
    void Enter() override;
    void Update() override;

    int DamageCount = 1;
    bool DontUseTimer = false;
    Seconds damageRate = 0;
    Seconds timer = 0;
    bool isHit = false;
};

/// Fires one of the enemy's spawnable templates from its muzzle every "DamageRate" seconds, in time with its clip
/// "Attack". `offset` is a head start for the first shot.
class SpwanDamageObjectModule final : public EnemyModule {
    void Fields(FieldList& fields) override;
    void Enter() override;
    void Update() override;

    int ItemIndex = 0;
    float speed = 0;
    Seconds offset = 0;
    TemplateRef projectile;
    Seconds DamageRate = 0;
    Seconds timer = 0;
};

/// Leaves copies of the template in the enemy's slot `ItemName` where the enemy stands.
class SpawnObjectModule final : public EnemyModule {
    void Fields(FieldList& fields) override;
    void Enter() override;
    void Update() override;

    Seconds StartDelay = 0;
    int SpawnCount = 1;
    Seconds SpawnInterval = 0.5f;
    Seconds ObjectLifetime = 2;
    std::string ItemName;
    TemplateRef prefab;
    Seconds timer = 0;
    int spawned = 0;
};

}  // namespace pellowin
