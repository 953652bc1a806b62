#pragma once

#include "engine/assets/layers.h"
#include "engine/physics/collider.h"

namespace pellowin {

/// Collects the contacts of one physics step and tells the components once it is over, so a hook may do anything.
///
/// Both sides hear of a contact: the running components of the collider's object, and those of its body's object.
/// A trigger's stay hook runs in every step of an overlap, the first one too.
class ContactDispatcher {
public:
    /// `normal` points from `a` to `b`.
    void NoteCollision(Collider& a, Collider& b, Vec2 point, Vec2 normal);
    void NoteOverlaps(Collider& trigger, LayerMask layers);
    void Deliver();

private:
    struct Impact {
        Ref<Collider> a;
        Ref<Collider> b;
        Vec2 point;
        Vec2 normal;
    };

    struct Overlap {
        /// The two serials, lower first.
        std::pair<std::uint64_t, std::uint64_t> key;
        Ref<Collider> a;
        Ref<Collider> b;
    };

    template <class Hook>
    static void Tell(Collider& collider, const Hook& hook);
    static void TellBoth(const Overlap& overlap, void (Component::*hook)(Collider&));
    void DeliverImpacts();
    void DeliverOverlaps();

    std::vector<Impact> impacts;
    std::vector<Overlap> overlaps;
    std::vector<Overlap> lastOverlaps;
    std::vector<Collider*> found{std::vector<Collider*>(16)};
};

}  // namespace pellowin
