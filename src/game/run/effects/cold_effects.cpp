/*
 * Applies freezing and slowing to an enemy through components added to its object. Starting an
 * effect sheds an earlier controller of the same kind, adds a new one and lets its Setup change
 * the enemy's time scale, animation speed and tint. Ending it goes through the controller that the
 * effect remembered, which undoes the changes and sheds itself. A freeze also swaps the explosion
 * prefab and adds an ice block, and its OnDisable reverts those two even when End was not called.
 */
#include "game/run/effects/cold_effects.h"

#include "engine/animation/animation.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/effects/passing_effect.h"
#include "game/combat/flashes/damage_flash.h"
#include "game/run/enemies/enemy_controller.h"

namespace pellowin {
namespace {

constexpr Color kColdTint{0x34 / 255.0f, 0xB7 / 255.0f, 1};
constexpr float kFrozenTintAlpha = 0.6f;
constexpr float kSlowedTintAlpha = 0.2f;
constexpr float kFrozenWeight = 2;
constexpr std::string_view kExplosionSlot = "GreenExplosion";

constexpr float kIceMargin = 1.2f;
constexpr float kIceDepth = -0.2f;
constexpr Vec3 kExplosionOffset{0, 0, -0.05f};

/// What the active `Part`s on and below an object cover; a unit square without any.
template <class Part>
Rect BoundsOf(const Object& object) {
    std::optional<Rect> bounds;
    for (const Part* part : object.GetAllInChildren<Part>()) {
        if (part->IsEnabled()) bounds = bounds ? bounds->Union(part->Bounds()) : part->Bounds();
    }
    return bounds.value_or(Rect::Around(object.Position().XY(), {1, 1}));
}

// Gives 1 for a divisor too close to zero, so a flat or empty extent leaves the scale unchanged
// instead of blowing it up.
float SafeRatio(float a, float b) {
    return std::abs(b) <= 0.0001f ? 1 : a / b;
}

// The earlier controller has to go before the new one's Setup. Shedding a freeze puts the enemy's
// own explosion prefab back; otherwise the new freeze would save the ice explosion as the one to
// restore.
template <class Controller>
Controller& Replace(EnemyController& enemy) {
    while (Controller* earlier = enemy.GetObject().Get<Controller>()) earlier->Shed();
    return enemy.GetObject().Add<Controller>();
}

}  // namespace

void ColdEffectController::Shed() {
    // Disabling comes before the removal so that a subclass's OnDisable can undo its changes.
    SetEnabled(false);
    Remove();
}

void ColdEffectController::Chill(float timeScale, float tintAlpha) const {
    enemyController->SetTimeScale(timeScale);
    enemyController->GetAnimation().SetAllSpeeds(timeScale);
    enemyController->FlashEffect().FlashColor(kColdTint, tintAlpha);
}

void ColdEffectController::Warm() const {
    enemyController->SetTimeScale(1);
    enemyController->GetAnimation().SetAllSpeeds(1);
    enemyController->FlashEffect().BackToNormal();
}

void FreezEffectController::Setup(EnemyController& enemy, TemplateRef iceExplosionPrefab, TemplateRef icePrefab) {
    enemyController = &enemy;
    iceExplosion = iceExplosionPrefab;
    Chill(0, kFrozenTintAlpha);
    enemy.GetAnimation().SetEnabled(false);
    enemy.SetWeight(kFrozenWeight);
    // Saved before the slot is overwritten, for OnDisable to put back.
    previousExplosion = enemy.GetPrefab(kExplosionSlot);
    enemy.SetPrefab(kExplosionSlot, iceExplosion);
    if (icePrefab) EncaseInIce(*icePrefab);
}

void FreezEffectController::EncaseInIce(const Template& ice) {
    const Rect body = BoundsOf<Collider>(GetObject());
    IceObject = &Instantiate(ice, &GetObject());
    const Rect block = BoundsOf<SpriteRenderer>(*IceObject);
    const Vec3 bodyScale = GetObject().WorldScale();
    // Takes the larger of the two ratios, so the block covers the body both ways. A body 2 by 3
    // and a block 1 by 1, all at scale 1, give 3, and the margin makes it 3.6.
    const float ratio = std::max(SafeRatio(SafeRatio(body.Width(), block.Width()), bodyScale.x),
                                 SafeRatio(SafeRatio(body.Height(), block.Height()), bodyScale.y));
    // Flat things have no depth to compare, which counts as a ratio of 1.
    IceObject->SetLocalScale(Vec3::Uniform(std::max(ratio, SafeRatio(1, bodyScale.z)) * kIceMargin));
    IceObject->SetPosition(body.Center());
    // The centre was set in world space; this keeps the resulting local x and y and replaces only
    // the depth.
    IceObject->SetLocalPosition({IceObject->LocalPosition().XY(), kIceDepth});
}

void FreezEffectController::OnFixedUpdate() {
    // Repeated in each step, because a push or gravity can give the body speed again after the
    // freeze began.
    if (enemyController) enemyController->RigidBody().SetVelocity({});
}

void FreezEffectController::OnDisable() {
    if (IceObject) {
        IceObject->SetActive(false);
        IceObject->Destroy();
    }
    if (enemyController && previousExplosion) enemyController->SetPrefab(kExplosionSlot, previousExplosion);
    // Clearing the reference makes a later End return at once and stops the velocity reset.
    enemyController = nullptr;
    ColdEffectController::OnDisable();
}

void FreezEffectController::End() {
    if (!enemyController) return;
    Warm();
    enemyController->RigidBody().SetType(BodyType::Dynamic);
    enemyController->GetAnimation().SetEnabled(true);
    enemyController->ResetWeight();
    ShowPassingEffect(iceExplosion, GetObject().Position() + kExplosionOffset);
    // Must stay last, since it runs OnDisable, which clears the enemy reference used above.
    Shed();
}

void SlowDownEffectController::Setup(EnemyController& enemy, float value) {
    enemyController = &enemy;
    Chill(value, kSlowedTintAlpha);
}

void SlowDownEffectController::End() {
    // A slow that runs out during a freeze must not warm the enemy, or its time would run again
    // inside the ice. The freeze's own End resets the time scale and tint.
    const bool isFrozen = GetObject().Get<FreezEffectController>() != nullptr;
    if (IsRunning() && !isFrozen) Warm();
    Shed();
}

void FreezEffect::Start(EnemyController& enemy) {
    controller = &Replace<FreezEffectController>(enemy);
    controller->Setup(enemy, iceExplosion, ice);
}

// Ends only the controller this effect added itself, so an older freeze running out does not thaw
// an enemy that a newer one has frozen again.
void FreezEffect::End(EnemyController&) {
    if (controller) controller->End();
}

void SlowDownEffect::Start(EnemyController& enemy) {
    controller = &Replace<SlowDownEffectController>(enemy);
    controller->Setup(enemy, value);
}

void SlowDownEffect::End(EnemyController&) {
    if (controller) controller->End();
}

}  // namespace pellowin
