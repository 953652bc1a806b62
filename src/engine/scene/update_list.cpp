/*
 * Calls one hook on each listed component in order. Each component stores its own slot, which lets
 * `Remove` work without a search.
 */
#include "engine/scene/update_list.h"

#include "engine/scene/guarded.h"

namespace pellowin {

void UpdateList::Add(Component& component) {
    int& slot = component.passSlots[pass];
    if (slot != Component::kNotListed) return;
    slot = static_cast<int>(components.size());
    components.push_back(&component);
}

void UpdateList::Remove(Component& component) {
    int& slot = component.passSlots[pass];
    if (slot < 0) return;
    // Only leaves a hole, because `Run` may be walking the list and other components' slots must
    // stay valid.
    components[slot] = nullptr;
    slot = Component::kNotListed;
    hasGaps = true;
}

void UpdateList::Run() {
    if (hasGaps) CloseGaps();
    // `count` is taken once, so components added by a hook wait for the next run.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component* component = components[i];
        if (component) Guarded([&] { (component->*hook)(); }, component->object);
    }
}

void UpdateList::CloseGaps() {
    std::erase(components, nullptr);
    // In a list of A, a hole and C, C moves from slot 2 to slot 1 and has to be told.
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->passSlots[pass] = static_cast<int>(i);
    hasGaps = false;
}

}  // namespace pellowin
