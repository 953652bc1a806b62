#pragma once

#include "game/run/registries/run_registry.h"

namespace pellowin {

/// Keeps the standing checkpoints in the order of their stages, and only the first of them enabled.
class CheckPointRegistry final : public RunRegistry<ICheckPointRegistry, CheckPointController> {
public:
    void Add(Ref<CheckPointController> item) override;
    void Remove(Ref<CheckPointController> item) override;
    int StageCount() const override;

private:
    void ActiveNearestStageToTower();
};

}  // namespace pellowin
