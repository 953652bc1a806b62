/*
 * Gathers impacts and trigger overlaps during a step, and calls the component hooks when `Deliver`
 * runs. Impacts go out first and are then forgotten. Overlaps are compared with those of the
 * previous delivery, which yields the exit, enter and stay calls; the current list then becomes
 * the previous one.
 */
#include "engine/physics/contact_dispatcher.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"

namespace pellowin {

void ContactDispatcher::NoteCollision(Collider& a, Collider& b, Vec2 point, Vec2 normal) {
    impacts.push_back({&a, &b, point, normal});
}

void ContactDispatcher::NoteOverlaps(Collider& trigger, LayerMask layers) {
    std::span<Collider*> others;
    // A full buffer may have cut the answer short, so it doubles and asks again: 20 overlaps fill
    // 16 places, then fit in 32. The larger buffer is kept for later calls.
    while ((others = Physics::Overlap(trigger.WorldShape(), layers, found)).size() == found.size()) {
        found.resize(found.size() * 2);
    }
    for (Collider* other : others) {
        // A trigger finds itself and its body's other colliders. Two static colliders both have a
        // null body, which must not count as the same one.
        const bool isSameBody = other == &trigger || (trigger.Body() && other->Body() == trigger.Body());
        if (!isSameBody) overlaps.push_back({std::minmax(trigger.Serial(), other->Serial()), &trigger, other});
    }
}

void ContactDispatcher::Deliver() {
    DeliverImpacts();
    DeliverOverlaps();
}

template <class Hook>
void ContactDispatcher::Tell(Collider& collider, const Hook& hook) {
    const auto tell = [&](Object& object) {
        // By index, as a hook may add a component.
        for (std::size_t i = 0; i < object.Components().size(); ++i) {
            Component& component = *object.Components()[i];
            if (component.IsRunning()) Guarded([&] { hook(component); }, &object);
        }
    };
    tell(collider.GetObject());
    const Rigidbody* body = collider.Body();
    // When collider and body share an object, its components have been told already.
    if (body && &body->GetObject() != &collider.GetObject()) tell(body->GetObject());
}

void ContactDispatcher::TellBoth(const Overlap& overlap, void (Component::*hook)(Collider&)) {
    if (!overlap.a || !overlap.b) return;
    Tell(*overlap.a, [&](Component& component) { (component.*hook)(*overlap.b); });
    Tell(*overlap.b, [&](Component& component) { (component.*hook)(*overlap.a); });
}

void ContactDispatcher::DeliverImpacts() {
    for (const auto& impact : impacts) {
        if (!impact.a->IsRunning() || !impact.b->IsRunning()) continue;
        // `other` is `b` here, so the normal is turned to point away from it: (1, 0) from `a` to
        // `b` reaches `a` as (-1, 0).
        Tell(*impact.a, [&](Component& told) { told.OnCollisionEnter({*impact.b, impact.point, -impact.normal}); });
        Tell(*impact.b, [&](Component& told) { told.OnCollisionEnter({*impact.a, impact.point, impact.normal}); });
    }
    impacts.clear();
}

void ContactDispatcher::DeliverOverlaps() {
    // Two triggers find each other, and count once.
    std::ranges::sort(overlaps, {}, [](const Overlap& overlap) { return std::pair(overlap.key, overlap.a->Serial()); });
    // For triggers 3 and 7 both entries have the key (3, 7); the sort puts the one found by 3
    // first, and that one stays.
    overlaps.erase(std::ranges::unique(overlaps, {}, &Overlap::key).begin(), overlaps.end());

    const auto isIn = [](const std::vector<Overlap>& list, const Overlap& overlap) {
        // Needs a list sorted by key. The previous list is, since it was sorted here before the
        // swap.
        return std::ranges::binary_search(list, overlap.key, {}, &Overlap::key);
    };
    for (const Overlap& overlap : lastOverlaps) {
        // Exits go out before any enter or stay of this step.
        if (!isIn(overlaps, overlap)) TellBoth(overlap, &Component::OnTriggerExit);
    }
    for (const Overlap& overlap : overlaps) {
        // An earlier hook may have switched one side off.
        const auto holds = [&] { return overlap.a->IsRunning() && overlap.b->IsRunning(); };
        if (holds() && !isIn(lastOverlaps, overlap)) TellBoth(overlap, &Component::OnTriggerEnter);
        if (holds()) TellBoth(overlap, &Component::OnTriggerStay);
    }
    std::swap(overlaps, lastOverlaps);
    overlaps.clear();
}

}  // namespace pellowin
