#pragma once

#include "game/contracts/run_registries.h"

namespace pellowin {

/// Keeps the standing checkpoints in the order of their stages, and only the first of them enabled.
class CheckPointRegistry final : public ICheckPointRegistry {
public:
    int Count() const override { return static_cast<int>(checkpoints.Size()); }
    Snapshot Values() const override { return checkpoints.Walk(); }
    void Add(Ref<CheckPointController> item) override;
    void Remove(Ref<CheckPointController> item) override;
    void Clear() override { checkpoints.Edit().clear(); }

private:
    void ActiveNearestStageToTower();

    StableList<Ref<CheckPointController>> checkpoints;
};

}  // namespace pellowin
