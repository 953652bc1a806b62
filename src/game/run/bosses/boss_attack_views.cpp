/*
 * Shows the boss's attacks in response to bus events. The beam remembers the last announced part
 * and turns and scales itself every frame, while the shot listener spawns one copy for each
 * announced blow. Both subscribe once the bootstrapper is ready, so neither needs to know the
 * attack modules.
 */
#include "game/run/bosses/boss_attack_views.h"

#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"
#include "game/run/bosses/boss_controller.h"

namespace pellowin {

void BossAcidRotationController::Fields(FieldList& fields) {
    fields.Add("angleOffset", angleOffset);
    fields.Add("rotationSpeed", rotationSpeed);
    fields.Add("ScaleSpeed", ScaleSpeed);
    fields.Add("scaleFactor", scaleFactor);
}

void BossAcidRotationController::OnCreate() {
    startSacle = GetObject().LocalScale();
    Bootstrapper::OnReadyAddListener(this, [this](IEventBus& bus) {
        bus.Subscribe(BusKeys::BossAttackLazerTarget, this, [this](Object* part) { target = part; });
    });
}

void BossAcidRotationController::OnFrameEnd() {
    Object& beam = GetObject();
    Vec3 dirStartToEnd{-1, 0};
    if (target) {
        timer += Time::Delta() * ScaleSpeed;
        // The curve multiplies the scale saved at creation; multiplying the current scale would
        // compound from frame to frame.
        beam.SetLocalScale(startSacle * scaleFactor.Evaluate(timer));
        dirStartToEnd = (target->Position() - beam.Position()).Normalized();
    }
    const Rotation aimed = Rotation::AboutZ(dirStartToEnd.XY().Angle() + angleOffset);
    // The beam covers a share of the remaining angle: a speed of 6 at 60 frames a second closes a
    // tenth of it each frame. Without a target it turns toward -x.
    beam.SetWorldRotation(Slerp(beam.WorldRotation(), aimed, rotationSpeed * Time::Delta()));
}

void BossShotListener::Fields(FieldList& fields) {
    fields.Add("controller", controller).Required();
    fields.Add("shotPosition", shotPosition).Required();
    fields.Add("shotPrefab", shotPrefab).Required();
}

void BossShotListener::OnCreate() {
    Bootstrapper::OnReadyAddListener(
        this, [this](IEventBus& bus) { bus.Subscribe(BusKeys::BossShotToTarget, this, &BossShotListener::ShowShot); });
}

void BossShotListener::ShowShot(const Object* target) const {
    // The boss of an earlier level may be lying in the pool with health to spare.
    if (!IsRunning() || !target || !controller || controller->HP() <= 0) return;
    const Vec3 origin = shotPosition->Position();
    // The direction is fixed at the moment of the blow, and the copy is destroyed after 5 seconds.
    Instantiate(*shotPrefab, origin, Rotation::LookAlong(target->Position() - origin)).DestroyAfter(kShotLifetime);
}

}  // namespace pellowin
