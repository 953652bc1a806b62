/*
 * Moves its object to the point to aim at, once a fixed step while a run is playing. A drag on the
 * touchpad wins; otherwise the held target is followed until `IsWorthAiming` rejects it and
 * `ChooseTarget` looks for another. With no target the object goes back to its starting local
 * position.
 */
#include "game/run/aim/hero_aim_target.h"

#include "game/contracts/i_game_service.h"
#include "game/contracts/i_tower.h"
#include "game/frame/bootstrapper.h"
#include "game/run/aim/target_search.h"
#include "game/run/aim/weapon_aim_touchpad.h"

namespace pellowin {
namespace {

constexpr float kCheckPointReach = 14;
/// On the squared distance: an urgent enemy wins from ten times as far.
constexpr float kAimFirstWeight = 0.01f;
constexpr float kLeastDistanceAhead = 1;
constexpr Seconds kLead = 5 * Time::kFixedStep;

struct AimPointState {
    Ref<HeroAimTarget> instance;
};

}  // namespace

HeroAimTarget* HeroAimTarget::Instance() {
    return Shared<AimPointState>().instance.Get();
}

Vec3 HeroAimTarget::Position() const {
    return GetObject().Position();
}

void HeroAimTarget::OnCreate() {
    Shared<AimPointState>().instance = this;
    startPosition = GetObject().LocalPosition();
    Bootstrapper::Inject(this, enemyRegistry, gameService, followCamera, checkPointRegistry, tower);
}

void HeroAimTarget::OnFixedUpdate() {
    if (!gameService || !gameService->IsPlaying()) return;
    if (WeaponAimTouchpad::IsDragged()) {
        PlaceAt(WeaponAimTouchpad::AimedPoint(*followCamera), {});
        return;
    }
    if (!IsWorthAiming(target)) target = ChooseTarget();
    if (target) {
        PlaceAt(target->Position().XY(), target->Velocity());
    } else {
        GetObject().SetLocalPosition(startPosition);
    }
}

IDamageable* HeroAimTarget::ChooseTarget() const {
    IDamageable* checkPoint = NearestCheckPoint(*checkPointRegistry, Position());
    // A checkpoint less than 14 from the tower along x goes before any enemy. Both searches
    // measure from the current aim point, so the aim tends to move on to something close to it.
    if (checkPoint && std::abs(checkPoint->Position().x - tower->PositionX()) < kCheckPointReach) return checkPoint;
    return NearestEnemy(*enemyRegistry, Position(), kAimFirstWeight);
}

void HeroAimTarget::PlaceAt(Vec2 point, Vec3 velocity) {
    // The limit applies before the lead: with the tower at x = 10, a point at 8 becomes 11, and
    // the velocity then shifts it.
    point.x = std::max(point.x, tower->TowerObject().Position().x + kLeastDistanceAhead);
    GetObject().SetPosition(Vec3(point, Position().z) + velocity * kLead);
}

}  // namespace pellowin
