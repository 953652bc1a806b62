#include "game/run/checkpoints/check_point_registry.h"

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

void CheckPointRegistry::ActiveNearestStageToTower() {
    const Snapshot unsorted = Values();
    std::vector<Ref<CheckPointController>> sorted(unsorted.begin(), unsorted.end());
    std::erase(sorted, nullptr);
    StableSort(sorted, &CheckPointController::StageIndex);
    Clear();
    for (const Ref<CheckPointController>& checkpoint : sorted) {
        RunRegistry::Add(checkpoint);
        checkpoint->SetEnabled(checkpoint == sorted.front());
    }
}

}  // namespace pellowin
