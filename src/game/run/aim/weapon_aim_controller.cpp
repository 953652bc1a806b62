/*
 * Turns the weapon once a fixed step while a run is playing, in the one mode that `OnFixedUpdate`
 * picks. Dragging, sweeping and tracking a target go through `AimAlong`, which clamps the angle
 * and then snaps or turns gradually; scanning and returning to rest call `TurnTowards` directly.
 * `Scan` and `Track` share `target`, so one can inherit what the other chose.
 */
#include "game/run/aim/weapon_aim_controller.h"

#include "game/contracts/i_game_service.h"
#include "game/frame/bootstrapper.h"
#include "game/run/aim/target_search.h"
#include "game/run/aim/weapon_aim_touchpad.h"

namespace pellowin {
namespace {

constexpr float kSweepLength = 15;
constexpr float kSweepHeight = 1.5f;
constexpr float kSweepSpeedFactor = 5;
constexpr Seconds kTimeOnScanTarget = 1.4f;
constexpr float kCheckPointReach = 5;

}  // namespace

void WeaponAimController::Fields(FieldList& fields) {
    fields.Add("weaponPlaceholder", weaponPlaceholder);
    fields.Add("rotationSpeed", rotationSpeed);
    fields.Add("smoothRotation", smoothRotation);
    fields.Add("isControllable", isControllable);
    fields.Add("minAngle", minAngle);
    fields.Add("maxAngle", maxAngle);
    fields.Add("angleOffset", angleOffset);
    fields.Add("UseSinusMovement", UseSinusMovement);
    fields.Add("AdetiveAngle", AdetiveAngle);
    fields.Add("LoopSpeed", LoopSpeed);
    fields.Add("UseRange", UseRange);
    fields.Add("Range", Range);
}

void WeaponAimController::StartAimNearToFar(Seconds duration) {
    StartToEndDuration = duration;
    TimerStartToEnd = 0;
    startToEndAim = true;
}

void WeaponAimController::OnCreate() {
    Bootstrapper::Inject(this, enemyRegistry, gameService, followCamera, checkPointRegistry);
}

void WeaponAimController::OnStart() {
    if (weaponPlaceholder) defaultRotation = weaponPlaceholder->WorldRotation();
}

void WeaponAimController::OnFixedUpdate() {
    if (!gameService || !gameService->IsPlaying() || !weaponPlaceholder) return;
    // A drag also pauses a sweep, whose timer advances only in `Sweep`; it resumes where it
    // stopped.
    if (isControllable && WeaponAimTouchpad::IsDragged()) {
        AimAlong(WeaponAimTouchpad::AimedPoint(*followCamera) - GetObject().Position().XY());
    } else if (startToEndAim) {
        Sweep();
    } else if (UseSinusMovement) {
        Scan();
    } else {
        Track();
    }
}

void WeaponAimController::Sweep() {
    TimerStartToEnd += Time::kFixedStep;
    // With a duration of 2 seconds, half a second in gives 0.25 * 15 = 3.75 units ahead of the
    // weapon.
    const float ahead = kSweepLength * Clamp01(TimerStartToEnd / StartToEndDuration);
    AimAlong(DirectionTo({weaponPlaceholder->Position().x + ahead, kSweepHeight}));
    // The flag falls only after the last aim, because `AimAlong` reads it to choose the faster
    // turn.
    if (TimerStartToEnd > StartToEndDuration) startToEndAim = false;
}

void WeaponAimController::Scan() {
    timerSinusEnemy += Time::kFixedStep;
    if (!IsWorthAiming(target) || timerSinusEnemy >= kTimeOnScanTarget) {
        timerSinusEnemy = 0;
        // The side flips before the choice, so the first scan, starting from false, goes to the
        // leftmost enemy. Losing a target early flips it too.
        isNearEnemy = !isNearEnemy;
        target = NextScanTarget();
    }
    // The angle toward a target is offset and clamped, while the swing angle is used just as the
    // curve gives it.
    TurnTowards(Rotation::AboutZ(target ? AngleAlong(DirectionTo(target->Position())) : SwingAngle()));
    timer += Time::kFixedStep;
}

void WeaponAimController::Track() {
    if (!IsWorthAiming(target)) target = NearestEnemy(*enemyRegistry, GetObject().Position());
    // Checkpoints are a fallback here, but one already held is kept when enemies appear, for as
    // long as it is worth aiming at.
    if (!target) target = CloseCheckPoint();
    if (target) {
        AimAlong(DirectionTo(target->Position()));
    } else {
        TurnTowards(defaultRotation);
    }
}

IDamageable* WeaponAimController::NextScanTarget() const {
    if (enemyRegistry->Count() == 0) return CloseCheckPoint();

    IDamageable* leftmost = nullptr;
    IDamageable* rightmost = nullptr;
    for (const Ref<IDamageable>& enemy : enemyRegistry->Values()) {
        if (!IsWorthAiming(enemy)) continue;
        const Vec3 position = enemy->Position();
        if (UseRange && Distance(position, GetObject().Position()) > Range) continue;
        if (!leftmost || position.x < leftmost->Position().x) leftmost = enemy.Get();
        // On equal x the first enemy becomes the leftmost and the last the rightmost, so a scan
        // still alternates between them. A lone enemy is both.
        if (!rightmost || position.x >= rightmost->Position().x) rightmost = enemy.Get();
    }
    return isNearEnemy ? leftmost : rightmost;
}

IDamageable* WeaponAimController::CloseCheckPoint() const {
    const Vec3 here = GetObject().Position();
    IDamageable* nearest = NearestCheckPoint(*checkPointRegistry, here);
    return nearest && Distance(nearest->Position(), here) < kCheckPointReach ? nearest : nullptr;
}

Degrees WeaponAimController::SwingAngle() const {
    const std::vector<Vec2>& keys = AdetiveAngle.Points();
    const float length = keys.empty() ? 0 : keys.back().x;
    // With the last key at 3 and a `LoopSpeed` of 2, a timer of 2 seconds reaches 4, which folds
    // back to 2. A curve without length is read at 0.
    return AdetiveAngle.Evaluate(length > 0 ? PingPong(LoopSpeed * timer, length) : 0);
}

Vec2 WeaponAimController::DirectionTo(Vec3 point) const {
    return (point - weaponPlaceholder->Position()).XY().Normalized();
}

Degrees WeaponAimController::AngleAlong(Vec2 direction) const {
    // The offset goes in before the clamp, so the limits hold for the final angle: 60 plus an
    // offset of 20 stops at the default 70.
    return Clamp(direction.Angle() + angleOffset, minAngle, maxAngle);
}

void WeaponAimController::AimAlong(Vec2 direction) {
    const Rotation aimed = Rotation::AboutZ(AngleAlong(direction));
    if (smoothRotation) {
        TurnTowards(aimed, startToEndAim ? kSweepSpeedFactor : 1);
    } else {
        weaponPlaceholder->SetWorldRotation(aimed);
    }
}

void WeaponAimController::TurnTowards(const Rotation& aimed, float speedFactor) {
    // The default 720 degrees a second becomes 3600 during a smooth sweep, where the factor is 5.
    const Degrees reach = rotationSpeed * speedFactor * Time::kFixedStep;
    weaponPlaceholder->SetWorldRotation(RotateTowards(weaponPlaceholder->WorldRotation(), aimed, reach));
}

}  // namespace pellowin
