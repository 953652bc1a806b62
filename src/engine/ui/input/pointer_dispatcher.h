#pragma once

#include <vector>

#include "engine/ui/input/pointer_handlers.h"

namespace pellowin {

/// Turns the presses and moves of each pointer into calls on the handlers of the interface. Positions are screen
/// pixels.
class PointerDispatcher {
public:
    void Press(int id, Vec2 position);
    void Move(int id, Vec2 position);
    void Release(int id, Vec2 position);
    /// Ends every press and drag without a click.
    void CancelAll();
    void Wheel(Vec2 position, Vec2 notches);

    int PressCount() const { return static_cast<int>(contacts.size()); }
    /// The pointer that has been down longest, or null.
    const Pointer* FirstPressed() const { return contacts.empty() ? nullptr : &contacts.front().pointer; }

private:
    struct Contact {
        Pointer pointer;
        Ref<Object> hit;
        Ref<Object> pressed;
        Ref<Object> clickable;
        Ref<Object> dragged;
    };

    Contact* Find(int id);
    void TryBeginDrag(Contact& contact);
    static void Finish(const Contact& contact, bool mayClick);

    std::vector<Contact> contacts;
};

}  // namespace pellowin
