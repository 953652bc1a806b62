#include "game/run/scenery/environment_view.h"

#include "game/contracts/i_level_service.h"
#include "game/data/definitions/level_so.h"
#include "game/frame/resources/i_pool_system.h"

namespace pellowin {

void EnvironmentView::Init(ILevelService& levels, IPoolSystem& pool) {
    levelService = &levels;
    poolSystem = &pool;
    levels.OnUnlockLevel.Add(this, &EnvironmentView::GenerateLevel);
    GenerateLevel();
}

void EnvironmentView::GenerateLevel() {
    const LevelSO* level = levelService->CurrentLevel();
    if (!level) return;
    // A new level meets other enemies, so the crowds of the last one are let go. The ground goes back after that, as
    // the next level may lie on the same.
    poolSystem->ReleaseReturned();
    if (levelGround) poolSystem->Destroy(levelGround.Get());
    levelGround = poolSystem->Instantiate(level->backgroundPrefab, environment.Get());
}

}  // namespace pellowin
