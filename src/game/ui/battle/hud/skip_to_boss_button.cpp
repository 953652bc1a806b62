/*
 * Shows the rewards for skipping in a row of cells and counts down until the offer hides itself.
 * Accepting it hands out the rewards, moves the tower to the last stage's checkpoint, retires the
 * checkpoints other than the boss's and adds power for the time saved. OnReady and Accept rely on
 * the services that OnCreate injects.
 */
#include "game/ui/battle/hud/skip_to_boss_button.h"

#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/contracts/i_game_service.h"
#include "game/contracts/i_reward_system.h"
#include "game/contracts/i_tower.h"
#include "game/contracts/run_registries.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/frame/bootstrapper.h"
#include "game/run/checkpoints/check_point_controller.h"
#include "game/ui/battle/cells.h"

namespace pellowin {
namespace {

// Limits the cells made here; rows beyond the sixth get none.
constexpr std::size_t kMaxCells = 6;
constexpr int kLastStage = 4;
/// The generator is credited with this much running time.
constexpr Seconds kSkippedTime = 80;

}  // namespace

void SkipToBossRewardCell::Fields(FieldList& fields) {
    fields.Add("value", value).Required();
    fields.Add("icon", icon).Required();
}

void SkipToBossRewardCell::Init(Sprite picture, int amount) {
    icon->SetSprite(picture);
    value->SetText(std::to_string(amount));
}

void SkipToBossButton::Fields(FieldList& fields) {
    fields.Add("cell", cell).Required();
    fields.Add("sldTimer", sldTimer).Required();
    fields.Add("button", button).Required();
    fields.Add("enemrgyCountPrice", enemrgyCountPrice).Required();
    fields.Add("TimeToClick", TimeToClick);
}

void SkipToBossButton::OnCreate() {
    // This cell is the pattern for the copies and is not shown itself.
    cell->GetObject().SetActive(false);
    enemrgyCountPrice->SetText(std::to_string(kEnergyPrice));
    Bootstrapper::Inject(this, system, checkPointRegistry, tower, gameService, playerProfileManager);
    Bootstrapper::OnReadyAddListener(this, &SkipToBossButton::OnReady);
}

void SkipToBossButton::OnReady() {
    // Connected before the reward is looked up, so the button works even when there is nothing to
    // list.
    button->onClick.Add(this, &SkipToBossButton::Accept);
    const RewardSO* reward = system->GetSkipToBossReward();
    if (!reward) return;
    // Taking more elements than a span has is undefined, hence the minimum: 4 rows give 4 cells, 9
    // give 6.
    for (const RewardData& row : std::span(reward->rewards).first(std::min(reward->rewards.size(), kMaxCells))) {
        AddCellLike(*cell).Init(system->GetCurrencyIcon(row.Type), row.Amount);
    }
}

void SkipToBossButton::OnUpdate() {
    timerClick += Time::Delta();
    // Runs from 1 down to 0: after 2 of 5 seconds it stands at 0.6. TimeToClick is a divisor and
    // must not be 0.
    sldTimer->SetValue(1 - timerClick / TimeToClick);
    if (timerClick >= TimeToClick) GetObject().SetActive(false);
}

void SkipToBossButton::Accept() {
    if (gameService->IsGameFinished()) return;
    system->AddRewardSkipToBoss();
    // Takes the offer away as soon as it has been used, so that it isn't accepted twice.
    GetObject().SetActive(false);

    Object& body = tower->TowerObject();
    for (const Ref<CheckPointController>& checkpoint : checkPointRegistry->Values()) {
        const int stage = checkpoint->StageIndex();
        // Just x changes, so the tower keeps its height. The position is read before the same
        // checkpoint is retired below.
        if (stage == kLastStage) body.SetPositionXY({checkpoint->GetObject().Position().x, body.Position().y});
        // The boss's checkpoint is spared, as the run goes on there.
        if (stage != CheckPointController::kBossStage) checkpoint->DeadWithoutNotify();
    }
    const float rate = playerProfileManager->Get<TowerStructureProfile>()->PowerData.Rate;
    // At a rate of 0.5 this adds 40 to the power already held.
    gameService->SetPower(gameService->Power() + kSkippedTime * rate);
}

}  // namespace pellowin
