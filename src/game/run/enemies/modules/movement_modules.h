#pragma once

#include "game/run/enemies/contact_probe.h"
#include "game/run/enemies/modules/enemy_module.h"

namespace pellowin {

/// Walks at the enemy's "Speed": toward the tower with `dir` 1, away from it with -1.
class SimpleMoveModule final : public EnemyModule {
    void Fields(FieldList& fields) override { fields.Add("dir", dir); }
    void Enter() override { MaxSpeed = Statistic("Speed"); }
    void Update() override;

    float dir = 1;
    float MaxSpeed = 0;
};

/// Holds the body at one velocity.
class FixedVelocityModule final : public EnemyModule {
    void Fields(FieldList& fields) override { fields.Add("targetVelocity3", targetVelocity3); }
    void Update() override;

    Vec3 targetVelocity3;
};

/// Flies to a random place near the tower, and weaves about it along two curves over the time spent in the state.
class PatternVelocityModule final : public EnemyModule {
    void Fields(FieldList& fields) override;
    void Enter() override;
    void Update() override;

    Curve VelocityX;
    Curve VelocityY;
    Vec2 towerPositionOffsetMin;
    Vec2 towerPositionOffsetMax;
    float speed = 0;
    Vec2 offset;
    Seconds timer = 0;
};

/// Glides to a fixed place relative to the tower, and stays there.
class MoveToTargetPositionModule final : public EnemyModule {
    void Fields(FieldList& fields) override;
    void Update() override;

    Vec2 vectorTowerOffset;
    float speed = 0;
    float DistanceToStop = 0;
};

/// Sets how strongly the enemy falls, on entering the state.
class SetGravityScaleModule final : public EnemyModule {
    void Fields(FieldList& fields) override { fields.Add("startgravityScale", startgravityScale); }
    void Enter() override;

    float startgravityScale = 0;
};

/// Holds the enemy in the air over the live checkpoint's place, for a boss to drop from.
class SetPositionOnLastCheckpoint final : public EnemyModule {
    void Enter() override;
    void Update() override;
};

/// Jumps onto the enemy ahead after being stuck behind it for `JumpTime`, near the tower and below the hero.
class JumpModule final : public EnemyModule {
    void Fields(FieldList& fields) override;
    void Update() override;

    float jumpForce = 0;
    Seconds JumpTime = 0;
    Seconds jumpTimer = 0;
};

/// Replaces the body's findings about its neighbours with those of rays of its own, which also feel the tower.
class TuchOtherEnemyModule final : public EnemyModule {
    void Fields(FieldList& fields) override;
    void Enter() override;
    void Update() override;

    ContactProbe probe;
    Ref<Collider> collider;
};

}  // namespace pellowin
