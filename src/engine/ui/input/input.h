#pragma once

#include <string>
#include <vector>

#include "core/signal.h"
#include "engine/ui/input/pointer_dispatcher.h"
#include "platform/input_event.h"

namespace pellowin {

/// The player's fingers, mouse and keys, as of this frame. Reach it as `Shared<Input>()`. Positions are screen pixels
/// from the bottom left; keys have the names of `KeyEvent`.
class Input final : public Tracked {
public:
    Input();

    /// Takes effect at the start of the next frame. Going to the background lets go of everything.
    void Push(InputEvent event) { queue.push_back(std::move(event)); }

    /// The pressed mouse counts as one.
    int FingerCount() const { return dispatcher.PressCount(); }
    /// Of the first finger, or else of the last pointer that moved.
    Vec2 PointerPosition() const { return pointerPosition; }
    bool IsPointerHeld() const { return FingerCount() > 0; }
    /// The first finger came down in this frame.
    bool WasPointerPressed() const { return wasPressed; }

    bool IsKeyHeld(std::string_view name) const;
    bool WasKeyPressed(std::string_view name) const;
    /// -1 for Left or A, 1 for Right or D, 0 for neither or both.
    float HorizontalAxis() const;

    /// Also for each repeat of a held key.
    Signal<const std::string&> OnKeyTyped;
    Signal<const std::string&> OnTextTyped;

private:
    void BeginFrame();
    void Handle(const PointerEvent& event);
    void Handle(const WheelEvent& event);
    void Handle(const KeyEvent& event);
    void Handle(const TextEvent& event) { OnTextTyped.Invoke(event.text); }
    void Handle(const BackgroundEvent&);
    void Handle(const auto&) {}

    std::vector<InputEvent> queue;
    PointerDispatcher dispatcher;
    Vec2 pointerPosition;
    bool wasPressed = false;
    std::vector<std::string> heldKeys;
    std::vector<std::string> pressedKeys;
};

}  // namespace pellowin
