/*
 * Rebuilds the list after each Add or Remove, sorted by stage index, and enables just the front
 * entry. Removing the live checkpoint is therefore what starts the next one.
 */
#include "game/run/checkpoints/check_point_registry.h"

#include <algorithm>

#include "core/stable_sort.h"
#include "game/run/checkpoints/check_point_controller.h"

namespace pellowin {

void CheckPointRegistry::Add(Ref<CheckPointController> item) {
    RunRegistry::Add(item);
    ActiveNearestStageToTower();
}

void CheckPointRegistry::Remove(Ref<CheckPointController> item) {
    RunRegistry::Remove(item);
    ActiveNearestStageToTower();
}

int CheckPointRegistry::StageCount() const {
    const auto isOnTheWay = [](const Ref<CheckPointController>& checkpoint) {
        // The boss stage is left out: with stages 0 to 5 standing, the count is 5.
        return checkpoint && checkpoint->StageIndex() != CheckPointController::kBossStage;
    };
    return static_cast<int>(std::ranges::count_if(Values(), isOnTheWay));
}

void CheckPointRegistry::ActiveNearestStageToTower() {
    const Snapshot unsorted = Values();
    std::vector<Ref<CheckPointController>> sorted(unsorted.begin(), unsorted.end());
    std::erase(sorted, nullptr);
    StableSort(sorted, &CheckPointController::StageIndex);
    Clear();
    for (const Ref<CheckPointController>& checkpoint : sorted) {
        // Calls the base's Add by name, because this class's own would come back into this method
        // without end.
        RunRegistry::Add(checkpoint);
        checkpoint->SetEnabled(checkpoint == sorted.front());
    }
}

}  // namespace pellowin
