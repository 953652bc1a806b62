#include "engine/physics/collider_index.h"

#include "engine/physics/collider.h"

namespace pellowin {
namespace {

/// Bounds are widened by this much, so that what merely touches an area is never lost to rounding.
constexpr Vec2 kMargin{0.005f, 0.005f};

}  // namespace

void ColliderIndex::Add(Collider& collider, int layer) {
    rows[layer].entries.push_back({&collider});
    NoteMove(layer);
}

void ColliderIndex::Remove(const Collider& collider, int layer) {
    std::erase_if(rows[layer].entries, [&](const Entry& entry) { return entry.collider == &collider; });
}

void ColliderIndex::NoteMoveOfAll() {
    for (Row& row : rows) row.isStale = true;
}

void ColliderIndex::Row::Refresh() {
    isStale = false;
    widest = 0;
    for (Entry& entry : entries) {
        entry.shape = entry.collider->WorldShape();
        const Rect bounds = entry.shape.Bounds();
        entry.bounds = {bounds.min - kMargin, bounds.max + kMargin};
        widest = std::max(widest, entry.bounds.Width());
    }
    std::ranges::sort(entries, {}, &Entry::Left);
}

}  // namespace pellowin
