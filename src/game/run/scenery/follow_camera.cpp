/*
 * Sets the camera's position from the tower, an eased framing offset and a shake, once each frame.
 * It waits for the bootstrapper to supply the tower and the game service.
 */
#include "game/run/scenery/follow_camera.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/contracts/i_game_service.h"
#include "game/contracts/i_tower.h"
#include "game/frame/bootstrapper.h"

namespace pellowin {
namespace {

constexpr float kSlowestShake = 5;
constexpr float kFastestShake = 50;

}  // namespace

void FollowCamera::Fields(FieldList& fields) {
    fields.Add("camera", camera).Required();
    fields.Add("playingOffset", playingOffset);
    fields.Add("endOffset", endOffset);
    fields.Add("smoothTime", smoothTime);
    fields.Add("ShakeSpeed", ShakeSpeed);
    fields.Add("MaxShakeSpeed", MaxShakeSpeed);
}

void FollowCamera::Shake(float value, float slowDownSpeed) {
    ShakeIntencity = value;
    // Replaces the field's value: a shake of 2 gets speed 5, and one of 80 gets 50.
    MaxShakeSpeed = Clamp(value, kSlowestShake, kFastestShake);
    StopSpeed = slowDownSpeed;
}

void FollowCamera::OnCreate() {
    Bootstrapper::OnReadyAddListener(this, &FollowCamera::Init);
}

void FollowCamera::Init(ITower& followed, IGameService& game) {
    tower = &followed.TowerObject();
    gameService = &game;
    currentOffset = playingOffset;
    // Only the strength drops at once; `currentShake` still eases back.
    game.OnIsPlayingChanged.Add(this, [this](bool) { ShakeIntencity = 0; });
}

void FollowCamera::OnFrameEnd() {
    if (!tower) return;
    const Vec3 targetOffset = gameService->IsPlaying() ? playingOffset : endOffset;
    currentOffset = SmoothDamp(currentOffset, targetOffset, currentVelocity, smoothTime, kUnlimited, Time::Delta());
    AdvanceShake();
    // The object sits at the view's centre. If the view is 12 high and the offset 6, the tower
    // appears at half height.
    const Vec3 cornerToCenter = camera->WorldView().Size() / 2;
    GetObject().SetPosition(tower->Position() + cornerToCenter - currentOffset + currentShake);
}

void FollowCamera::AdvanceShake() {
    // At a delta of 0.02 and a `StopSpeed` of 5, a tenth is lost in this frame.
    ShakeIntencity = Lerp(ShakeIntencity, 0.0f, Time::Delta() * StopSpeed);
    Vec3 target;
    // At zero the target stays at the origin and no random numbers are drawn.
    if (ShakeIntencity != 0) {
        const auto draw = [this] { return visualRandom.Range(-1.0f, 1.0f); };
        target = Vec3{draw(), draw(), draw()}.Normalized() * ShakeIntencity;
    }
    currentShake = SmoothDamp(currentShake, target, refShakeSpeed, ShakeSpeed, MaxShakeSpeed, Time::Delta());
}

}  // namespace pellowin
