#pragma once

#include "core/rng.h"
#include "engine/scene/component.h"
#include "game/contracts/i_follow_camera.h"

namespace pellowin {

class IGameService;
class ITower;

/// Keeps the tower in the lower left of the view, eases to another framing between runs, and shakes on request.
class FollowCamera final : public Component, public IfollowCamera {
public:
    void Fields(FieldList& fields) override;

    Camera& GetCamera() const override { return *camera; }
    void Shake(float value, float slowDownSpeed) override;

private:
    void OnCreate() override;
    void OnFrameEnd() override;

    void Init(ITower& followed, IGameService& game);
    void AdvanceShake();

    Ref<Camera> camera;
    // From the view's lower left corner to the tower.
    Vec3 playingOffset{0, 6, -8};
    Vec3 endOffset{0, 12, -14};
    Seconds smoothTime = 0.25f;
    /// The smoothing time of the shake.
    Seconds ShakeSpeed = 0;
    float MaxShakeSpeed = 0;

    Ref<Object> tower;
    IGameService* gameService = nullptr;
    Vec3 currentOffset;
    Vec3 currentVelocity;
    float ShakeIntencity = 0;
    float StopSpeed = 0;
    Vec3 currentShake;
    Vec3 refShakeSpeed;
    /// Always seeded alike: checkpoints ride on the view's edge, so even the shake must repeat from run to run.
    Rng visualRandom;
};

}  // namespace pellowin
