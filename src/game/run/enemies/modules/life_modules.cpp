/*
 * Handles the turning points of an enemy's life from within its animator states: joining and
 * leaving the registry, showing, announcing and being destroyed. Most act once on entry; the timed
 * ones count fixed steps, unaffected by the enemy's time scale.
 */
#include "game/run/enemies/modules/life_modules.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "game/contracts/i_game_service.h"
#include "game/frame/events/i_event_bus.h"
#include "game/run/enemies/enemy_controller.h"
#include "game/run/enemies/enemy_parameters.h"
#include "game/run/tower/tower_movement_controller.h"

namespace pellowin {
namespace {

/// The tower gets this long to start rolling again before its standing still counts.
constexpr Seconds kStartGrace = 1;
constexpr Seconds kStandstillBeforeBoss = 3;

}  // namespace

void RegisterEnemyModule::Enter() {
    enemy->RegisterEnemy();
}

void UnRegisterEnemyModule::Enter() {
    enemy->UnregisterEnemy();
}

void DestroyModule::Update() {
    timer += Time::kFixedStep;
    // The comparison is strict, but the step is added first, so a delay of 0 destroys on the first
    // update.
    if (timer > DestroyAffter && enemy->GetPoolSystem()) enemy->GetPoolSystem()->Destroy(&enemy->GetObject());
}

void SetVisibleModule::Enter() {
    if (IEventBus* bus = enemy->GetEventBus()) bus->Publish(BusKeys::SetBossVisible, IsVisible);
    enemy->GetAnimation().GetObject().SetActive(IsVisible);
}

void InvokeEventModule::Fields(FieldList& fields) {
    fields.Add("Event", Event).Required();
    fields.Add("value", value);
    fields.Add("InvokeTime", InvokeTime);
}

void InvokeEventModule::Enter() {
    timer = 0;
    isSent = false;
}

void InvokeEventModule::Update() {
    timer += Time::kFixedStep;
    // The exchange stands last so that the event is marked as sent only when a bus exists and the
    // time has come.
    if (!enemy->GetEventBus() || timer < InvokeTime || std::exchange(isSent, true)) return;
    enemy->GetEventBus()->Publish(BusKey<std::vector<float>>{Event}, value);
}

void InvokeTowerReachBossModule::Enter() {
    if (IGameService* gameService = enemy->GetGameService()) gameService->TowerReachBoss();
}

void TowerReachCheckPointModule::Enter() {
    startTimer = 0;
    isReached = false;
}

void TowerReachCheckPointModule::Update() {
    const IEnemyRegistry* enemies = enemy->GetEnemyRegistry();
    startTimer += Time::kFixedStep;
    if (!enemies || isReached || startTimer < kStartGrace) return;
    const bool isWaiting = TowerMovementController::TargetSpeed() <= 0 && enemies->Count() == 0;
    // One step with the tower rolling or an enemy registered starts the count again. From a fresh
    // start, the trigger comes about 4 seconds after entry: 1 of grace, then just over 3 of
    // standstill.
    closeTimer = isWaiting ? closeTimer + Time::kFixedStep : 0;
    isReached = closeTimer > kStandstillBeforeBoss;
    if (isReached) animator->SetTrigger(EnemyParameters::TowerReachCheckPoint);
}

}  // namespace pellowin
