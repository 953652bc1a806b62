/*
 * Places the tower's x between its start and the farthest checkpoint met so far, and draws that
 * share as a fill and a marker while the run is playing. The chests are redrawn when the record
 * changes. OnReady uses the tower and the game service untested, so the injection in OnCreate has
 * to have filled them by then.
 */
#include "game/ui/battle/hud/level_progress_bar.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/contracts/i_game_service.h"
#include "game/contracts/i_tower.h"
#include "game/contracts/run_registries.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/level_profile.h"
#include "game/data/profiles/record_profile.h"
#include "game/frame/bootstrapper.h"
#include "game/run/checkpoints/check_point_controller.h"

namespace pellowin {

void LevelProgressBar::Fields(FieldList& fields) {
    fields.Add("m_imageFill", m_imageFill).Required();
    fields.Add("marker", marker).Required();
    fields.Add("chests", chests).Required();
}

void LevelProgressBar::OnCreate() {
    ShowProgress(0);
    Bootstrapper::Inject(this, tower, checkPoints, gameService);
    Bootstrapper::OnReadyAddListener(this, &LevelProgressBar::OnReady);
}

void LevelProgressBar::OnReady(IPlayerProfileManager& profiles) {
    towerStartPos = endPos = tower->TowerObject().Position().x;
    gameService->OnTowerReachBoss.Add(this, [this] { GetObject().SetActive(false); });

    RecordProfile* record = profiles.Get<RecordProfile>();
    const LevelProfile* level = profiles.Get<LevelProfile>();
    record->OnChanged.Add(this, [=, this] { ShowChests(level->CurrentLevel(), record->HighestStageIndexOfLevel()); });
}

void LevelProgressBar::OnUpdate() {
    if (!gameService || !gameService->IsPlaying()) return;
    for (const Ref<CheckPointController>& checkpoint : checkPoints->Values()) {
        // The end can only grow, and it is taken from the checkpoint's parent. With a start of 10,
        // an end of 110 and the tower at 35, the bar shows 0.25.
        if (checkpoint) endPos = std::max(endPos, checkpoint->GetObject().Parent()->Position().x);
    }
    ShowProgress(InverseLerp(towerStartPos, endPos, tower->TowerObject().Position().x));
}

void LevelProgressBar::ShowChests(int levelId, int highestStage) {
    constexpr int kStagesBetweenChests = 2;
    for (int i = 0; i < std::ssize(chests); ++i) {
        // Level 0 has no first chest.
        const bool isOffered = i > 0 || levelId != 0;
        // The chests need stages 0, 2 and 4. At a highest stage of 2 the first two are hidden and
        // the third still shows.
        chests[i]->SetActive(isOffered && highestStage < i * kStagesBetweenChests);
    }
}

void LevelProgressBar::ShowProgress(float share) {
    m_imageFill->SetFillAmount(share);
    // Equal minimum and maximum anchors pin the marker to one point, and its height is kept.
    const Vec2 anchor{share, marker->GetAnchors().min.y};
    marker->SetAnchors(anchor, anchor);
}

}  // namespace pellowin
