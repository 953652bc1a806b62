/*
 * Moves enemies and senses what they touch, one fixed step at a time. Most modules set the body's
 * velocity afresh in each update, so a state should hold only one of them. Others place the enemy,
 * make it jump over those ahead, or write its contacts to the animator, whose parameters
 * JumpModule reads.
 */
#include "game/run/enemies/modules/movement_modules.h"

#include "core/log.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "game/run/checkpoints/check_point_controller.h"
#include "game/run/enemies/enemy_controller.h"
#include "game/run/enemies/enemy_parameters.h"
#include "game/run/hero/hero_state.h"
#include "game/run/tower/tower_movement_controller.h"

namespace pellowin {
namespace {

constexpr float kDropHeight = 6;
constexpr float kFarthestJumpFromTower = 10;
constexpr float kHighestJumpBelowHero = 0.5f;
/// Speeds that differ by less count as the same.
constexpr float kSpeedTolerance = 0.1f;

}  // namespace

void SimpleMoveModule::Update() {
    Rigidbody& body = enemy->RigidBody();
    // A positive dir goes left: dir 1 and MaxSpeed 3 give -3, or -1.5 at a time scale of 0.5.
    body.SetVelocity(Vec2{dir * -MaxSpeed, body.Velocity().y} * enemy->TimeScale());
}

void FixedVelocityModule::Update() {
    enemy->RigidBody().SetVelocity(targetVelocity3.XY());
}

void PatternVelocityModule::Fields(FieldList& fields) {
    fields.Add("VelocityX", VelocityX);
    fields.Add("VelocityY", VelocityY);
    fields.Add("towerPositionOffsetMin", towerPositionOffsetMin);
    fields.Add("towerPositionOffsetMax", towerPositionOffsetMax);
    fields.Add("speed", speed);
}

void PatternVelocityModule::Enter() {
    // Each entry draws its own offset, so that enemies spread out around the tower.
    offset.x = Random().Range(towerPositionOffsetMin.x, towerPositionOffsetMax.x);
    offset.y = Random().Range(towerPositionOffsetMin.y, towerPositionOffsetMax.y);
}

void PatternVelocityModule::Update() {
    Rigidbody& body = enemy->RigidBody();
    timer += ScaledStep();
    // The clamp gives full speed from afar and a soft approach: at speed 4, the pull is 4 from 10
    // units away but 2 from half a unit.
    const Vec2 pull = (TowerMovementController::Position() + offset - body.Position()).ClampedTo(1);
    const Vec2 weave{VelocityX.Evaluate(timer), VelocityY.Evaluate(timer)};
    body.SetVelocity((pull * speed + weave) * enemy->TimeScale());
}

void MoveToTargetPositionModule::Fields(FieldList& fields) {
    fields.Add("vectorTowerOffset", vectorTowerOffset);
    fields.Add("speed", speed);
    fields.Add("DistanceToStop", DistanceToStop);
}

void MoveToTargetPositionModule::Update() {
    Rigidbody& body = enemy->RigidBody();
    const Vec2 target = TowerMovementController::Position() + vectorTowerOffset;
    // Each step covers a share of the remaining way, 0.1 for speed 5 and a step of 0.02, so the
    // enemy slows as it nears.
    const Vec2 next = Lerp(body.Position(), target, Time::kFixedStep * speed);
    body.SetVelocity({});
    // The share alone would never quite arrive, so the last bit is a snap.
    body.MovePosition(Distance(next, target) < DistanceToStop ? target : next);
}

void SetGravityScaleModule::Enter() {
    enemy->RigidBody().SetGravityScale(startgravityScale);
}

void SetPositionOnLastCheckpoint::Enter() {
    Object& object = animator->GetObject();
    const ICheckPointRegistry* checkpoints = enemy->GetCheckPointRegistry();
    if (!checkpoints || checkpoints->Count() == 0) {
        return Log::Error("SetPositionOnSpawnPoint -> Animator -> {} Can't find last Checkpoint!", object.Name());
    }
    try {
        // The checkpoint used is the first that the registry yields.
        const Vec3 base = (*checkpoints->Values().begin())->BasePosition();
        object.SetPosition({base.x, kDropHeight, base.z});
    } catch (const std::exception& failure) {
        Log::Error("{} -> Animator -> SetPositionOnSpawnPoint :{}", object.Name(), failure.what());
    }
}

void SetPositionOnLastCheckpoint::Update() {
    Object& object = animator->GetObject();
    // Holds the height against gravity for as long as the state lasts, leaving x free.
    object.SetPositionXY({object.Position().x, kDropHeight});
}

void JumpModule::Fields(FieldList& fields) {
    fields.Add("jumpForce", jumpForce);
    fields.Add("JumpTime", JumpTime);
}

void JumpModule::Update() {
    if (animator->GetFloat(EnemyParameters::DistanceToTower) > kFarthestJumpFromTower) return;
    if (!animator->GetBool(EnemyParameters::TouchOtherPlayer)) {
        // The contact has to last JumpTime without a break.
        jumpTimer = 0;
        return;
    }
    jumpTimer += ScaledStep();
    if (jumpTimer < JumpTime) return;

    Rigidbody& body = enemy->RigidBody();
    const Ref<Object>& hero = Shared<HeroState>().Instance;
    // The timer keeps its value here, so the jump follows as soon as the body is low enough and
    // still in contact.
    if (hero && body.Position().y > hero->Position().y - kHighestJumpBelowHero) return;
    jumpTimer = 0;
    // Clearing the vertical speed makes each jump equally strong, whether the body was rising or
    // falling.
    body.SetVelocity({body.Velocity().x, 0});
    body.AddImpulse({0, jumpForce});
}

void TuchOtherEnemyModule::Fields(FieldList& fields) {
    fields.Add("forwardCheckDistance", probe.forwardCheckDistance);
    fields.Add("RaycastHeight", probe.RaycastHeight);
}

void TuchOtherEnemyModule::Enter() {
    collider = enemy->GetObject().GetInChildren<Collider>();
    // The layer is read on entry because it depends on the lane in which the enemy was put.
    probe.layers = LayerMask::Of({"Player"}) | LayerMask::OfIndex(animator->GetObject().Layer());
}

void TuchOtherEnemyModule::Update() {
    if (!collider) return;
    const Rect bounds = collider->Bounds();
    EnemyContacts contacts;
    if (const Collider* ahead = probe.Ahead(bounds); IsEnemy(ahead)) {
        const float velocity = HorizontalVelocityOf(*ahead);
        // An enemy ahead counts as touched when it stands still or moves at another speed. Two
        // walking at -2 do not touch, but one at -2 behind one at -1 does.
        contacts.touchOtherPlayer =
            std::abs(velocity) < kSpeedTolerance || std::abs(velocity - enemy->Velocity().x) > kSpeedTolerance;
    } else {
        contacts.touchTower = ahead && ahead->GetObject().HasTag("Player");
    }
    contacts.enemyOnTop = probe.IsEnemyOnTop(bounds);
    contacts.WriteTo(*animator);
}

}  // namespace pellowin
