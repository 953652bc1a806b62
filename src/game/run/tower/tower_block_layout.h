#pragma once

#include "engine/scene/component.h"

namespace pellowin {

/// Stacks its active children from the bottom up, each as high as its own sprite. When one goes, those above it drop
/// into the gap within `fallTime`.
class TowerBlockLayout final : public Component {
public:
    void Fields(FieldList& fields) override { fields.Add("fallTime", fallTime); }

    void RefreshLayout() { Stack(0); }

private:
    void OnEnable() override { RefreshLayout(); }
    void OnChildrenChanged() override;

    void Stack(Seconds duration);

    Seconds fallTime = 0;
    int stackedCount = 0;
};

}  // namespace pellowin
