#include "game/run/checkpoints/check_point_registry.h"

#include "core/stable_sort.h"
#include "game/run/checkpoints/check_point_controller.h"

namespace pellowin {

void CheckPointRegistry::Add(Ref<CheckPointController> item) {
    checkpoints.Edit().push_back(item);
    ActiveNearestStageToTower();
}

void CheckPointRegistry::Remove(Ref<CheckPointController> item) {
    std::erase(checkpoints.Edit(), item);
    ActiveNearestStageToTower();
}

void CheckPointRegistry::ActiveNearestStageToTower() {
    std::vector<Ref<CheckPointController>>& list = checkpoints.Edit();
    std::erase(list, nullptr);
    StableSort(list, &CheckPointController::StageIndex);
    for (const Ref<CheckPointController>& checkpoint : list) checkpoint->SetEnabled(checkpoint == list.front());
}

}  // namespace pellowin
