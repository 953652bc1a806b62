/*
 * Subscribes to the game service's playing flag and rebuilds its stage's checkpoint on each
 * change, handing the new object its stage number and data through Setup.
 */
#include "game/run/checkpoints/check_point_spawner.h"

#include "engine/assets/template.h"
#include "game/contracts/i_game_service.h"
#include "game/contracts/i_level_service.h"
#include "game/frame/bootstrapper.h"
#include "game/run/checkpoints/check_point_controller.h"

namespace pellowin {

void CheckPointSpawner::OnCreate() {
    Bootstrapper::OnReadyAddListener(this, &CheckPointSpawner::Init);
}

void CheckPointSpawner::Init(ILevelService& levels, IGameService& gameService) {
    levelService = &levels;
    gameService.OnIsPlayingChanged.Add(this, &CheckPointSpawner::OnIsPlayingChanged);
}

void CheckPointSpawner::OnIsPlayingChanged(bool isPlaying) {
    // Comes before the early return, so that the end of a run clears the checkpoint and a repeated
    // start does not leave two.
    if (Checkpoint) Checkpoint->Destroy();
    const LevelSO* level = levelService->CurrentLevel();
    if (!isPlaying || !level) return;

    const StageData& stageData = level->GetStageData(Stage);
    Checkpoint = &Instantiate(*stageData.StagePrefab, &GetObject());
    // Passes on the row that also supplied the prefab, which saves Setup from looking it up again.
    Checkpoint->Require<CheckPointController>().Setup(Stage, &stageData);
}

}  // namespace pellowin
