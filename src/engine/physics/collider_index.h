#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "engine/assets/layers.h"
#include "engine/physics/shape.h"

namespace pellowin {

class Collider;

/// Finds the colliders that lie in an area.
///
/// Box2D's own tree holds all layers at once, so an enemy that feels for its neighbours would wade through the crowds
/// of the other lanes. Here each layer is a row in order of x, which suits a world that is one long road. A row is
/// brought up to date only when somebody asks about it.
class ColliderIndex {
public:
    void Add(Collider& collider, int layer);
    void Remove(const Collider& collider, int layer);
    void NoteMove(int layer) { rows[layer].isStale = true; }
    void NoteMoveOfAll();

    /// Calls `visit(collider, worldShape)` for each collider whose bounds touch `area`, in no particular order.
    template <class Visit>
    void ForEachIn(const Rect& area, LayerMask layers, Visit visit) {
        for (std::uint32_t bits = layers.bits; bits != 0; bits &= bits - 1) {
            Row& row = rows[std::countr_zero(bits)];
            if (row.isStale) row.Refresh();
            auto entry = std::ranges::lower_bound(row.entries, area.min.x - row.widest, {}, &Entry::Left);
            for (; entry != row.entries.end() && entry->Left() <= area.max.x; ++entry) {
                if (entry->Reaches(area)) visit(*entry->collider, entry->shape);
            }
        }
    }

private:
    struct Entry {
        Collider* collider = nullptr;
        Rect bounds;
        Shape shape;

        float Left() const { return bounds.min.x; }
        bool Reaches(const Rect& area) const {
            // One comparison in place of three that the processor cannot predict.
            return std::max({area.min.x - bounds.max.x, area.min.y - bounds.max.y, bounds.min.y - area.max.y}) <= 0;
        }
    };

    struct Row {
        std::vector<Entry> entries;
        float widest = 0;
        bool isStale = false;

        void Refresh();
    };

    std::array<Row, Layers::kMaxCount> rows;
};

}  // namespace pellowin
