#pragma once

#include <cstdint>
#include <vector>

namespace pellowin {

class Camera;
class DrawList;
class Object;
class Sortable;

/// Knows the renderers and sorting groups that are switched on, and draws them back to front: by sorting order, then
/// from far to near, then in the order of their creation.
class DrawOrder {
public:
    std::uint64_t NextSerial() { return ++serials; }
    void Add(Sortable& sortable);
    void Remove(Sortable& sortable);

    void Draw(DrawList& list, const Camera& camera);

private:
    struct Entry {
        const Object* group;  ///< The object of the nearest sorting group round it; null for none.
        int order;
        float distance;
        std::uint64_t serial;
        Sortable* sortable;
    };

    const Object* GroupAround(const Object* object) const;
    void DrawGroup(const Object* group, DrawList& list, const Camera& camera) const;

    std::vector<Sortable*> sortables;
    std::uint64_t serials = 0;
    // Kept only for their memory.
    std::vector<const Object*> groups;
    std::vector<Entry> entries;
};

}  // namespace pellowin
