/*
 * Rolls the tower on fixed steps while a run is on. Each step writes the position to a shared
 * record that the static getters read, then eases the body toward a distant x. At intervals the
 * weight found ahead sets a new speed limit for the steps that follow. Init has to come before
 * play starts, since it subscribes to the event that sets the tower moving.
 */
#include "game/run/tower/tower_movement_controller.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/contracts/i_damageable.h"
#include "game/contracts/i_game_service.h"
#include "game/data/balance/i_tower_upgrade_data.h"

namespace pellowin {
namespace {

constexpr Vec3 kStartPosition{0, 2, 0};
constexpr float kTargetX = 1000;
constexpr Seconds kBrakeCheckPeriod = 0.3f;
constexpr float kProbeWidth = 0.001f;

struct TowerState {
    Vec2 Position;
    float TargetSpeed = 0;
};

}  // namespace

Vec2 TowerMovementController::Position() {
    return Shared<TowerState>().Position;
}

float TowerMovementController::TargetSpeed() {
    return Shared<TowerState>().TargetSpeed;
}

void TowerMovementController::Fields(FieldList& fields) {
    fields.Add("body", body);
    fields.Add("collieder", collieder).Required();
    fields.Add("m_spriteRenderer", m_spriteRenderer);
    fields.Add("EnemyLayer", EnemyLayer);
    fields.Add("speed", speed);
    fields.Add("smoothTime", smoothTime);
    fields.Add("forwardCheckDistance", forwardCheckDistance);
}

void TowerMovementController::Init(IGameService& game, ITowerUpgradeData& towerUpgradeData) {
    gameService = &game;
    // Replaces the speed set in the fields with the upgraded one.
    speed = towerUpgradeData.TowerSpeed();
    game.OnIsPlayingChanged.Add(this, &TowerMovementController::OnIsPlayingChanged);
}

void TowerMovementController::OnCreate() {
    if (!body) body = &GetObject().Require<Rigidbody>();
    // Collisions do not push a kinematic body, so during a run its movement comes from Move.
    body->SetType(BodyType::Kinematic);
    body->SetGravityScale(0);
    body->SetFreezeRotation(true);
}

void TowerMovementController::OnIsPlayingChanged(bool isPlaying) {
    isMoving = isPlaying;
    // This also runs when play stops, so the tower goes back to its start then too.
    GetObject().SetLocalPosition(kStartPosition);
    // Every run starts alike, however the last one ended.
    targetSpeed = speed;
    // A velocity left from the last run would carry over into the first steps of the next.
    refSpeed = 0;
    currentVelocity = {};
}

void TowerMovementController::OnFixedUpdate() {
    // isMoving is set only by the event that Init subscribes to, so gameService is not null when
    // it is read here.
    if (!isMoving || gameService->IsGameFinished()) return;
    TowerState& state = Shared<TowerState>();
    state.Position = body->Position();
    positionX = state.Position.x;
    const float movedTo = Move();

    timerCheckEnemys += Time::kFixedStep;
    if (timerCheckEnemys >= kBrakeCheckPeriod) {
        timerCheckEnemys = 0;
        // Weights act as shares of full speed: at speed 5, weights of 0.2 and 0.3 leave 2.5, and a
        // sum of 1 or more leaves 0. Move has already run, so the new limit counts from the next
        // step.
        state.TargetSpeed = targetSpeed = speed * (1 - Clamp01(WeightAhead()));
    }
    maxDistanceTraveled = movedTo;
}

float TowerMovementController::Move() {
    const Vec2 position = body->Position();
    // The target is so far off that targetSpeed, the limit, sets the pace until the tower is close
    // to it. refSpeed keeps the velocity between steps, which makes a change of limit gradual.
    const float x = SmoothDamp(position.x, kTargetX, refSpeed, smoothTime, targetSpeed, Time::kFixedStep);
    currentVelocity = {(x - position.x) / Time::kFixedStep, 0};
    body->MovePosition({x, position.y});
    return x;
}

float TowerMovementController::WeightAhead() const {
    const float direction = kTargetX >= positionX ? 1 : -1;
    const Rect bounds = collieder->Bounds();
    // The probe is a thin strip that touches the front edge from outside: for a collider 2 wide,
    // its centre lies 1.0005 from the collider's centre.
    const Vec2 front = bounds.Center() + Vec2{direction * (bounds.Width() + kProbeWidth) / 2, 0};
    const Shape probe = Shape::Box(front, {kProbeWidth, bounds.Height()});
    float sum = 0;
    // The reach uses full speed, not the braked one: 3 seconds at speed 5 look 15 units ahead even
    // when the tower stands still.
    for (const CastHit& hit : Physics::CastAll(probe, {direction, 0}, forwardCheckDistance * speed, EnemyLayer)) {
        if (const auto* weighty = hit.collider->GetObject().Get<IWeight>()) sum += weighty->Weight();
    }
    return sum;
}

}  // namespace pellowin
