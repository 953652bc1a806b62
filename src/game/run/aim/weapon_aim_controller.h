#pragma once

#include "core/rotation.h"
#include "engine/scene/component.h"

namespace pellowin {

class ICheckPointRegistry;
class IDamageable;
class IEnemyRegistry;
class IfollowCamera;
class IGameService;

/// Turns a tower weapon's `weaponPlaceholder` while a run is playing. In order of precedence it follows the finger,
/// sweeps the road from near to far, scans between the leftmost and the rightmost enemy, or tracks the nearest one.
class WeaponAimController final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Sweeps from the road below the weapon to the road far ahead.
    void StartAimNearToFar(Seconds duration);

    /// In degrees a second.
    float rotationSpeed = 720;
    /// Scans instead of tracking the nearest enemy.
    bool UseSinusMovement = false;
    /// The angle of a scan without a target, over scan time. It is played there and back.
    Curve AdetiveAngle;
    /// Scan time per second.
    float LoopSpeed = 2;
    /// A scan sees only the enemies within `Range`.
    bool UseRange = false;
    float Range = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;

    void Sweep();
    void Scan();
    void Track();
    IDamageable* NextScanTarget() const;
    IDamageable* CloseCheckPoint() const;
    Degrees SwingAngle() const;

    Vec2 DirectionTo(Vec3 point) const;
    Degrees AngleAlong(Vec2 direction) const;
    void AimAlong(Vec2 direction);
    void TurnTowards(const Rotation& aimed, float speedFactor = 1);

    Ref<Object> weaponPlaceholder;
    bool smoothRotation = true;
    bool isControllable = false;
    Degrees minAngle = -70;
    Degrees maxAngle = 70;
    Degrees angleOffset = 0;

    Rotation defaultRotation;
    Ref<IDamageable> target;
    bool startToEndAim = false;
    Seconds TimerStartToEnd = 0;
    Seconds StartToEndDuration = 0;
    Seconds timer = 0;
    Seconds timerSinusEnemy = 0;
    bool isNearEnemy = false;

    IEnemyRegistry* enemyRegistry = nullptr;
    IGameService* gameService = nullptr;
    IfollowCamera* followCamera = nullptr;
    ICheckPointRegistry* checkPointRegistry = nullptr;
};

}  // namespace pellowin
