/*
 * Turns tutorial progress into one of two designer events. Once the services are ready it
 * evaluates the names from its fields, and does so again on each CurrentObjectiveChanged; every
 * evaluation raises an event, even if the answer is the same as before.
 */
#include "game/tutorial/set_active_by_objective.h"

#include <algorithm>

#include "game/contracts/i_tutorial_manager.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"

namespace pellowin {

void SetActiveByObjective::Fields(FieldList& fields) {
    fields.Add("objectiveToActive", objectiveToActive);
    fields.Add("objectivesToActive", objectivesToActive);
    fields.Add("OnCurrentObjectiveIsActive", OnCurrentObjectiveIsActive);
    fields.Add("OnCurrentObjectiveIsNotActive", OnCurrentObjectiveIsNotActive);
}

void SetActiveByObjective::OnCreate() {
    Bootstrapper::OnReadyAddListener(this, &SetActiveByObjective::OnReady);
}

void SetActiveByObjective::OnReady(ITutorialManager& tutorial, IEventBus& eventBus) {
    tutorialManager = &tutorial;
    eventBus.Subscribe(BusKeys::CurrentObjectiveChanged, this, &SetActiveByObjective::Evaluate);
    // The bus reports only later changes, so the present state has to be applied once by hand,
    // after tutorialManager is set.
    Evaluate();
}

void SetActiveByObjective::Evaluate() {
    const auto isReached = [this](const std::string& name) { return tutorialManager->IsStartOrCompeleted(name); };
    // One reached name is enough, and an empty list adds nothing.
    const bool isActive = isReached(objectiveToActive) || std::ranges::any_of(objectivesToActive, isReached);
    (isActive ? OnCurrentObjectiveIsActive : OnCurrentObjectiveIsNotActive).Invoke();
}

}  // namespace pellowin
