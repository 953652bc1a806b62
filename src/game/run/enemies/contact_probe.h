#pragma once

#include "engine/physics/physics.h"

namespace pellowin {

class Animator;

inline constexpr std::string_view kEnemyTag = "Enemy";

/// What an enemy touches, as its state machine is told.
struct EnemyContacts {
    void WriteTo(Animator& animator) const;

    /// Another enemy is in its way.
    bool touchOtherPlayer = false;
    bool touchTower = false;
    bool enemyOnTop = false;
};

/// The two rays with which an enemy, whose collider fills `bounds`, feels for its neighbours.
struct ContactProbe {
    /// The first collider toward the tower, or null.
    Collider* Ahead(const Rect& bounds) const;
    bool IsEnemyOnTop(const Rect& bounds) const;

    LayerMask layers;
    float forwardCheckDistance = 0;
    /// How far above the collider's bottom the forward ray starts, and above its top the upward one.
    float RaycastHeight = 0.5f;
};

bool IsEnemy(const Collider* collider);
float HorizontalVelocityOf(const Collider& collider);

}  // namespace pellowin
