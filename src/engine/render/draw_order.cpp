/*
 * Collects the switched-on sortables in a flat list and rebuilds the drawing order from it on each
 * Draw. Draw first gathers the groups, since GroupAround searches them, then sorts one entry per
 * sortable, and DrawGroup walks the result recursively from the null group.
 */
#include "engine/render/draw_order.h"

#include <algorithm>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/guarded.h"
#include "engine/scene/object.h"

namespace pellowin {

void DrawOrder::Add(Sortable& sortable) {
    sortable.slot = sortables.size();
    sortables.push_back(&sortable);
}

void DrawOrder::Remove(Sortable& sortable) {
    // The last element fills the gap, so removal needs no search; the list's order may change
    // because Draw sorts anyway.
    sortables[sortable.slot] = sortables.back();
    sortables.back()->slot = sortable.slot;
    sortables.pop_back();
}

void DrawOrder::Draw(DrawList& list, const Camera& camera) {
    groups.clear();
    for (const Sortable* sortable : sortables) {
        if (sortable->IsGroup()) groups.push_back(&sortable->GetObject());
    }
    std::ranges::sort(groups);

    entries.clear();
    for (Sortable* sortable : sortables) {
        const Object& object = sortable->GetObject();
        // A group passes whatever its layer, because its members are reached through its entry and
        // are tested for themselves.
        if (!sortable->IsGroup() && !camera.cullingMask.Contains(object.Layer())) continue;
        const float distance = Clamp(camera.DepthOf(object.Position()), -kUnlimited, kUnlimited);
        // A group's search starts at its parent, or it would be its own member and DrawGroup would
        // recurse without end.
        entries.push_back({GroupAround(sortable->IsGroup() ? object.Parent() : &object), sortable->sortingOrder,
                           distance, sortable->serial, sortable});
    }
    std::ranges::sort(entries, {}, [](const Entry& entry) {
        // The group comes first because DrawGroup finds members by binary search. Distances 5 and
        // 2 become -5 and -2, so the farther is drawn first.
        return std::tuple(entry.group, entry.order, -entry.distance, entry.serial);
    });
    DrawGroup(nullptr, list, camera);
}

const Object* DrawOrder::GroupAround(const Object* object) const {
    while (object && !std::ranges::binary_search(groups, object)) object = object->Parent();
    return object;
}

void DrawOrder::DrawGroup(const Object* group, DrawList& list, const Camera& camera) const {
    for (const Entry& entry : std::ranges::equal_range(entries, group, {}, &Entry::group)) {
        const Object* object = &entry.sortable->GetObject();
        if (entry.sortable->IsGroup()) {
            DrawGroup(object, list, camera);
        } else {
            Guarded([&] { entry.sortable->Draw(list, camera); }, object);
        }
    }
}

}  // namespace pellowin
