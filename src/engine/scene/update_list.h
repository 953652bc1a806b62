#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pellowin {

/// The components that want one of the per-frame hooks, in the order they were enabled. One that leaves during a pass
/// is skipped; one that joins waits for the next pass.
class UpdateList {
public:
    UpdateList(Component::Pass pass, void (Component::*hook)()) : pass(pass), hook(hook) {}

    void Add(Component& component);
    void Remove(Component& component);
    void Run();

private:
    void CloseGaps();

    Component::Pass pass;
    void (Component::*hook)();
    std::vector<Component*> components;
    bool hasGaps = false;
};

}  // namespace pellowin
