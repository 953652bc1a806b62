// How an `EnemyController` feels its surroundings, and how its model answers a landing or a hit.

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/effects/passing_effect.h"
#include "game/combat/flashes/damage_flash.h"
#include "game/contracts/i_tower.h"
#include "game/run/enemies/enemy_controller.h"
#include "game/run/enemies/enemy_parameters.h"
#include "game/run/hero/hero_state.h"

namespace pellowin {
namespace {

constexpr Vec2 kDown{0, -1};
// The snap ray starts this far above the probe's usual origin, so it finds the ground even for an
// enemy placed below it. With a reach of 500 it covers 100 above to 400 below.
constexpr float kSnapHeight = 100;
constexpr float kSnapReach = 500;
// Gives the ground ray some length even when `groundCheckExtra` is 0.
constexpr float kGroundSlack = 0.02f;
/// From the tower's middle to the enemy's front.
constexpr float kTowerReach = 2.5f;
/// An enemy ahead is in the way when it is slower than this one's full speed by more than this.
constexpr float kBlockingLag = 0.5f;

// Factors on the model's original scale: a hit makes it narrow and tall, a landing wide and flat.
constexpr Vec3 kHitSquash{0.7f, 1.2f, 1};
constexpr Vec3 kLandSquash{1.2f, 0.6f, 1};
// One way. Squash and recovery together take 0.16 seconds.
constexpr Seconds kSquashTime = 0.08f;

}  // namespace

void EnemyController::OnStart() {
    if (ShouldSnapToGroundOnSetup()) SnapToGround();
}

void EnemyController::SnapToGround() {
    const Rect bounds = m_colider->Bounds();
    const Vec2 origin{bounds.Center().x, bounds.min.y - groundCheckExtra + kSnapHeight};
    // Its own collider is on the lane's layer too, and must not pass for the ground.
    m_colider->SetEnabled(false);
    const auto hit = Physics::Raycast(origin, kDown, kSnapReach, ContactFilter::Solid(groundLayer));
    m_colider->SetEnabled(true);
    // Puts the object half a collider height above the ground: ground at 2 and a height of 1.6
    // give y 2.8. Without a hit it stays where it is.
    if (hit) GetObject().SetPosition(hit->point + Vec2{0, bounds.Height() / 2});
}

void EnemyController::OnFixedUpdate() {
    landTimer += Time::kFixedStep;
    hitTimer += Time::kFixedStep;
    if (anim) anim->SetFloat(EnemyParameters::VelocityX, m_rigidbody->Velocity().x);
    // The tower is null until injection. The timers and the velocity above do not depend on it.
    if (!m_colider || !tower) return;

    const Rect bounds = m_colider->Bounds();
    if (anim) ProbeContacts(bounds);
    ProbeGround(bounds);
}

void EnemyController::ProbeContacts(const Rect& bounds) {
    const float towerX = tower->PositionX();
    EnemyContacts contacts;
    if (std::abs(bounds.min.x - towerX) < kTowerReach) {
        // With the hero gone there is nobody to attack, and the crowd just climbs on.
        (Shared<HeroState>().HeroHP > 0 ? contacts.touchTower : contacts.touchOtherPlayer) = true;
    }
    if (!contacts.touchOtherPlayer) {
        const Collider* ahead = contactProbe.Ahead(bounds);
        // At a full speed of 2, an enemy ahead moving at 1.2 lags by 0.8 and blocks, while one at
        // 1.8 lags by 0.2 and does not.
        contacts.touchOtherPlayer = IsEnemy(ahead) && maxSpeed - std::abs(HorizontalVelocityOf(*ahead)) > kBlockingLag;
    }
    contacts.enemyOnTop = contactProbe.IsEnemyOnTop(bounds);
    contacts.WriteTo(*anim);
    // Measured from the object's position, unlike the reach test above, which uses the collider's
    // left edge.
    anim->SetFloat(EnemyParameters::DistanceToTower, std::abs(towerX - GetObject().Position().x));
}

void EnemyController::ProbeGround(const Rect& bounds) {
    // With the bottom at 1 and an extra of 0.1, the ray runs from 0.9 down to 0.78.
    const Vec2 origin{bounds.Center().x, bounds.min.y - groundCheckExtra};
    const auto hit =
        Physics::Raycast(origin, kDown, groundCheckExtra + kGroundSlack, ContactFilter::Solid(groundLayer));
    const auto* carrier = hit && IsEnemy(hit->collider) ? hit->collider->GetObject().Get<EnemyController>() : nullptr;

    const bool wasGrounded = grounded;
    // On another enemy's back it is grounded only if that one is, so a falling stack counts as
    // airborne as a whole.
    SetGrounded(carrier ? carrier->grounded : hit.has_value());
    const bool hasLanded = grounded && !wasGrounded;
    // Landing on an enemy still shows the shadow for that step. The next probe hides it, as the
    // shadow belongs on real ground.
    ShowShadow(hasLanded || (hit && !carrier));
    // Forgets the last squash once airborne, so that it cannot hold back the next landing. The
    // cooldown still can.
    if (!grounded) landing = {};
    if (hasLanded) LandEffect();
}

void EnemyController::ShowShadow(bool isShown) {
    if (shadowObject && shadowObject->IsActiveSelf() != isShown) shadowObject->SetActive(isShown);
}

void EnemyController::LandEffect() {
    if (landTimer < kLandCooldown || landing.IsActive()) return;
    if (shadowObject) ShowPassingEffect(groundImpactParticle, shadowObject->Position());
    landTimer = 0;
    landing = Squash(kLandSquash);
}

// The timer restarts only on a flash: of hits at 0, 0.1 and 0.35 seconds, the first and the third
// flash.
bool EnemyController::TryFlash() {
    if (hitTimer < kHitCooldown) return false;
    hitTimer = 0;
    flashEffect->Flash();
    return true;
}

void EnemyController::HitEffect() {
    if (TryFlash()) Squash(kHitSquash);
}

void EnemyController::SettleModel() {
    Object& model = m_Animation->GetObject();
    // Tweens are killed before the scale is restored, or a running one would write over it.
    Tweens::Kill(&model);
    model.SetLocalScale(*originalScale);
}

// Settles the model first, so a new squash replaces a running one. For a scale of (2, 2, 1), a
// landing goes to (2.4, 1.2, 1) and back. Both targets derive from `originalScale`, so repeated
// squashes do not drift.
Tween EnemyController::Squash(Vec3 factors) {
    SettleModel();
    Object& model = m_Animation->GetObject();
    return Tweens::Sequence(&model)
        .Append(Tweens::ScaleTo(model, *originalScale * factors, kSquashTime))
        .Append(Tweens::ScaleTo(model, *originalScale, kSquashTime));
}

}  // namespace pellowin
