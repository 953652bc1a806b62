/*
 * Follows each pressed pointer as a contact, from press to release. `Press` fixes the hit object
 * and who hears the press and the click, `Move` may hand the contact over to a drag, and `Release`
 * or `CancelAll` finishes it. All calls to handlers go through `Send`.
 */
#include "engine/ui/input/pointer_dispatcher.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/ui/canvas_stack.h"

namespace pellowin {
namespace {

/// How far a pressed pointer may stray, in canvas units, before it drags.
constexpr float kDragThreshold = 20;

template <class Handler>
Handler* AsRunning(Component& component) {
    return component.IsRunning() ? component.As<Handler>() : nullptr;
}

/// `from` or its nearest ancestor with a handler that `accepts`.
template <class Handler, class Predicate>
Object* FindReceiver(Object* from, Predicate accepts) {
    for (; from; from = from->Parent()) {
        for (const auto& component : from->Components()) {
            const Handler* handler = AsRunning<Handler>(*component);
            if (handler && accepts(*handler)) return from;
        }
    }
    return nullptr;
}

template <class Handler>
Object* FindReceiver(Object* from) {
    return FindReceiver<Handler>(from, [](const Handler&) { return true; });
}

// A null receiver gets no call, so callers need not check. `Argument` is deduced from the
// handler's method alone; otherwise a `Pointer` passed for a `const Pointer&` would not match.
template <class Handler, class Argument>
void Send(Object* receiver, void (Handler::*event)(Argument), std::type_identity_t<Argument> argument) {
    // By index, as a handler may add a component.
    for (std::size_t i = 0; receiver && i < receiver->Components().size(); ++i) {
        Handler* handler = AsRunning<Handler>(*receiver->Components()[i]);
        if (handler) Guarded([&] { (handler->*event)(argument); }, receiver);
    }
}

/// What an earlier event of this frame closed still covers the screen, but takes no second tap.
Object* HitAt(Vec2 position) {
    Object* hit = Shared<CanvasStack>().Raycast(position);
    return hit && !hit->IsDestroying() ? hit : nullptr;
}

}  // namespace

void PointerDispatcher::Press(int id, Vec2 position) {
    // Keeps each id to one contact. A press that hits nothing still gets one, and so counts as
    // held.
    if (Find(id)) return;
    Object* hit = HitAt(position);
    const Contact& contact = contacts.emplace_back(Contact{
        .pointer = {.id = id, .position = position, .pressPosition = position},
        .hit = hit,
        .pressed = FindReceiver<IPointerPressHandler>(hit),
        .clickable = FindReceiver<IPointerClickHandler>(hit),
    });
    Send(contact.pressed.Get(), &IPointerPressHandler::OnPointerDown, contact.pointer);
}

void PointerDispatcher::Move(int id, Vec2 position) {
    Contact* contact = Find(id);
    if (!contact || contact->pointer.position == position) return;
    // The delta covers this move only. At a scale of 1, moves from 0 to 15 to 25 begin the drag at
    // 25, and the `OnDrag` right after `OnBeginDrag` reports 10, not 25.
    contact->pointer.delta = position - std::exchange(contact->pointer.position, position);
    if (!contact->dragged) TryBeginDrag(*contact);
    Send(contact->dragged.Get(), &IDragHandler::OnDrag, contact->pointer);
}

void PointerDispatcher::Release(int id, Vec2 position) {
    // The last stretch counts as a move, so a release far from the press can still begin a drag
    // and thereby lose its click.
    Move(id, position);
    if (const Contact* contact = Find(id)) Finish(*contact, true);
    std::erase_if(contacts, [id](const Contact& contact) { return contact.pointer.id == id; });
}

void PointerDispatcher::CancelAll() {
    // Emptied first, so handlers that run here find no pointer pressed.
    for (const Contact& contact : std::exchange(contacts, {})) Finish(contact, false);
}

void PointerDispatcher::Wheel(Vec2 position, Vec2 notches) {
    Send(FindReceiver<IWheelHandler>(HitAt(position)), &IWheelHandler::OnWheel, notches);
}

PointerDispatcher::Contact* PointerDispatcher::Find(int id) {
    const auto found = std::ranges::find(contacts, id, [](const Contact& contact) { return contact.pointer.id; });
    return found == contacts.end() ? nullptr : &*found;
}

void PointerDispatcher::TryBeginDrag(Contact& contact) {
    const Vec2 travel = contact.pointer.position - contact.pointer.pressPosition;
    // The scale turns canvas units into pixels: at a factor of 2 the pointer must travel 40.
    if (travel.Length() < kDragThreshold * Canvas::ScaleFactor()) return;

    Object* receiver =
        FindReceiver<IDragHandler>(contact.hit.Get(), [travel](const IDragHandler& h) { return h.WantsDrag(travel); });
    // If nobody wants this direction, the nearest drag handler gets it anyway.
    if (!receiver) receiver = FindReceiver<IDragHandler>(contact.hit.Get());
    // An object follows one pointer at a time. A refused contact keeps its click and tries again
    // at its next move.
    const bool isTaken = std::ranges::any_of(contacts, [&](const Contact& c) { return c.dragged.Get() == receiver; });
    if (!receiver || isTaken) return;

    contact.dragged = receiver;
    contact.clickable = nullptr;
    // The dragged object itself stays pressed until the release. Another one is let go now, and
    // clearing it keeps `Finish` from sending a second `OnPointerUp`.
    if (contact.pressed != contact.dragged) {
        Send(std::exchange(contact.pressed, nullptr).Get(), &IPointerPressHandler::OnPointerUp, contact.pointer);
    }
    Send(receiver, &IDragHandler::OnBeginDrag, contact.pointer);
}

void PointerDispatcher::Finish(const Contact& contact, bool mayClick) {
    // Decided before `OnPointerUp`, whose handler may close or cover the target.
    const bool isClick = mayClick && contact.clickable &&
                         FindReceiver<IPointerClickHandler>(HitAt(contact.pointer.position)) == contact.clickable.Get();
    Send(contact.pressed.Get(), &IPointerPressHandler::OnPointerUp, contact.pointer);
    if (isClick) Send(contact.clickable.Get(), &IPointerClickHandler::OnPointerClick, contact.pointer);
    Send(contact.dragged.Get(), &IDragHandler::OnEndDrag, contact.pointer);
}

}  // namespace pellowin
