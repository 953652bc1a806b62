#pragma once

#include "core/ref.h"
#include "core/vector.h"

// A pointer event goes to the object that was hit or its nearest ancestor with a running component that handles it, and
// there to every such component.

namespace pellowin {

class Object;

/// A finger or the mouse, in screen pixels from the bottom left.
struct Pointer {
    int id = 0;
    Vec2 position;
    /// Since its previous event.
    Vec2 delta;
    Vec2 pressPosition;
};

/// A component that hears a pointer come down on it and let go.
class IPointerPressHandler {
public:
    virtual ~IPointerPressHandler() = default;
    virtual void OnPointerDown(const Pointer&) {}
    /// Follows every `OnPointerDown`: on release, wherever that is, or when another object starts a drag.
    virtual void OnPointerUp(const Pointer&) {}
};

/// A component that can be tapped.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    /// It was pressed and released on this object, with no drag in between.
    virtual void OnPointerClick(const Pointer&) = 0;
};

/// A component that follows a pointer which moves while it is held.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// False leaves a drag that starts in that direction to an ancestor, if one wants it.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}
};

/// A component that takes the mouse wheel.
class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    /// Positive is right and away from the player.
    virtual void OnWheel(Vec2 notches) = 0;
};

}  // namespace pellowin
