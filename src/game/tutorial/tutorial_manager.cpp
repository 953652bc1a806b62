/*
 * Picks and starts objectives in two stages: bus events only raise shouldCheck, and the tick at
 * the end of the frame does the looking, so several events in one frame cost one search. A look
 * leaves a running objective alone, records an ended one, and then starts the first that is due.
 * Listeners are told last, when currentObjective already holds the new choice.
 */
#include "game/tutorial/tutorial_manager.h"

#include "core/strings.h"
#include "game/data/profiles/tutorial_profile.h"
#include "game/frame/events/i_event_bus.h"
#include "game/frame/events/i_tick_manager.h"
#include "game/tutorial/objectives/ability_objectives.h"
#include "game/tutorial/objectives/battle_objectives.h"
#include "game/tutorial/objectives/hero_objectives.h"
#include "game/tutorial/objectives/menu_objectives.h"

namespace pellowin {
namespace {

template <class... Objectives>
std::vector<std::unique_ptr<ObjectiveManager>> MakeObjectives() {
    // The fold below adds them from left to right, so the order of the template arguments becomes
    // the order of priority.
    std::vector<std::unique_ptr<ObjectiveManager>> objectives;
    (objectives.push_back(std::make_unique<Objectives>()), ...);
    return objectives;
}

}  // namespace

TutorialManager::TutorialManager(IEventBus& eventBus, IPlayerProfileManager& playerProfile, ITickManager& tickManager,
                                 IScreenManager& screenManager)
    : eventBus(eventBus),
      tickManager(tickManager),
      screenManager(screenManager),
      objectives(MakeObjectives<FirstStartGameObjective, BuyFirstBlockObjective, BuyFirstWeaponObjective,
                                BuyFirstPowerObjective, UpgradeTowerObjective, UpgradeWeaponObjective,
                                UpgradeSelectHeroObjective, UpgradeHeroObjective, MergeHeroItemsObjective,
                                ShopInterviewObjective, HeroAbilityObjective, WeaponAbilityObjective>()),
      profile(*playerProfile.Get<TutorialProfile>()) {
    eventBus.Subscribe(BusKeys::GameStateChanged, this, &TutorialManager::CheckCurrentObjective);
    eventBus.Subscribe(BusKeys::TowerBlocksGenerated, this, &TutorialManager::CheckCurrentObjective);
    eventBus.Subscribe(BusKeys::ObjectiveCompeleted, this, &TutorialManager::CompeleteCurrentObjective);
    eventBus.Subscribe(BusKeys::TutorialManagerState, this, &TutorialManager::TutorialManagerState);
    tickManager.Add(this, [this] { UpdatePerSecound(); }, TickType::FrameEnd);
}

bool TutorialManager::IsStartOrCompeleted(std::string_view name) const {
    // The current objective counts as soon as it is picked, before anything is recorded in the
    // profile.
    return (currentObjective && EqualsIgnoringCase(currentObjective->Name(), name)) || profile.IsCompeleted(name);
}

void TutorialManager::ForceToCompeleteObjective(std::string_view name) {
    profile.Compelete(name);
}

void TutorialManager::CompeleteCurrentObjective() {
    if (currentObjective && currentObjective->State() == ObjectiveState::Ended) {
        // The profile can get the same name twice, once on the event and once at the next look,
        // which still finds the objective Ended.
        profile.Compelete(currentObjective->Name());
    }
    shouldCheck = true;
}

void TutorialManager::TutorialManagerState(bool isOn) {
    // Switching off stops only the search; an objective that is already running goes on.
    IsEnable = isOn;
    if (isOn) shouldCheck = true;
}

void TutorialManager::UpdatePerSecound() {
    // While switched off this returns before the flag is cleared, so a request made meanwhile is
    // kept.
    if (!shouldCheck || !IsEnable) return;
    // Cleared before the work, so that a request raised during it leads to another look in the
    // next frame.
    shouldCheck = false;
    if (currentObjective) {
        if (currentObjective->State() == ObjectiveState::Runinig) return;
        if (currentObjective->State() == ObjectiveState::Ended) CompeleteCurrentObjective();
    }

    // A cancelled objective also gets here, and may be chosen again if it can still start.
    currentObjective = FindDueObjective();
    if (currentObjective) {
        StartCurrentObjective();
    } else {
        // No lesson needs the block now, so popups are let through.
        screenManager.SetBlockShowingPopup(false);
    }
    eventBus.Publish(BusKeys::CurrentObjectiveChanged);
}

ObjectiveManager* TutorialManager::FindDueObjective() const {
    for (const auto& objective : objectives) {
        // The first match wins, even if later objectives are due as well.
        if (!profile.IsCompeleted(objective->Name()) && objective->CanStart()) return objective.get();
    }
    return nullptr;
}

void TutorialManager::StartCurrentObjective() {
    screenManager.CloseCurrentPopup();
    eventBus.Publish(BusKeys::TutorialStart, currentObjective->Name());
    // Set before the routine starts, or it could overwrite an Ended or Canceled that a short route
    // has already set.
    currentObjective->SetState(ObjectiveState::Runinig);
    tickManager.StartStepRoutine(currentObjective->Start());
}

}  // namespace pellowin
