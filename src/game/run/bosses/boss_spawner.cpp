/*
 * Polls in the fixed step until the checkpoint above it is enabled, then has the pool build the
 * boss under its own object and calls Setup on it from the pool's callback.
 */
#include "game/run/bosses/boss_spawner.h"

#include "game/frame/bootstrapper.h"
#include "game/run/bosses/boss_controller.h"
#include "game/run/checkpoints/check_point_controller.h"

namespace pellowin {

void BossSpawner::OnCreate() {
    checkpoint = GetObject().GetInParents<CheckPointController>();
    Bootstrapper::Inject(this, poolSystem);
}

void BossSpawner::OnFixedUpdate() {
    if (!poolSystem || !checkpoint || !checkpoint->IsEnabled() || GetObject().IsDestroying()) return;
    // Switching itself off before spawning is what limits this to one boss, since the checkpoint
    // stays enabled in later steps.
    SetEnabled(false);
    poolSystem->Instantiate(bossPrefab, &GetObject(), [](Object& boss) {
        boss.SetLocalPosition({});
        if (BossController* controller = boss.Get<BossController>()) controller->Setup({});
    });
}

}  // namespace pellowin
