/*
 * Casts short solid-only rays from the edges of an enemy's bounds, one to the left and one upward,
 * and carries the findings to the animator as three flags. The helpers accept what a ray may
 * bring: no collider, or one without a body.
 */
#include "game/run/enemies/contact_probe.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "game/run/enemies/enemy_parameters.h"

namespace pellowin {
namespace {

/// Keeps the forward ray from starting inside the enemy's own collider.
constexpr float kSkin = 0.02f;

}  // namespace

void EnemyContacts::WriteTo(Animator& animator) const {
    animator.SetBool(EnemyParameters::TouchOtherPlayer, touchOtherPlayer);
    animator.SetBool(EnemyParameters::TouchTower, touchTower);
    animator.SetBool(EnemyParameters::EnemyOnTop, enemyOnTop);
}

Collider* ContactProbe::Ahead(const Rect& bounds) const {
    // With the left edge at 4, the bottom at 0, a height of 0.5 and a distance of 0.3, the ray
    // runs at y 0.5 from x 3.98 to 3.68.
    const Vec2 origin{bounds.min.x - kSkin, bounds.min.y + RaycastHeight};
    const auto hit = Physics::Raycast(origin, {-1, 0}, forwardCheckDistance, ContactFilter::Solid(layers));
    return hit ? hit->collider : nullptr;
}

bool ContactProbe::IsEnemyOnTop(const Rect& bounds) const {
    const Vec2 origin{bounds.Center().x, bounds.max.y + RaycastHeight};
    const auto hit = Physics::Raycast(origin, {0, 1}, forwardCheckDistance, ContactFilter::Solid(layers));
    return hit && IsEnemy(hit->collider);
}

bool IsEnemy(const Collider* collider) {
    return collider && collider->GetObject().HasTag(kEnemyTag);
}

// A collider without a body counts as standing still.
float HorizontalVelocityOf(const Collider& collider) {
    const Rigidbody* body = collider.Body();
    return body ? body->Velocity().x : 0;
}

}  // namespace pellowin
