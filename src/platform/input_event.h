#pragma once

#include <string>
#include <variant>

namespace pellowin {

/// The pointer id of the mouse. Fingers take the lowest free id from 0 up.
inline constexpr int kMousePointerId = -1;

enum class PointerPhase { Down, Move, Up };

/// The left mouse button or a finger, in pixels from the top left. The mouse also moves while not pressed.
struct PointerEvent {
    PointerPhase phase = PointerPhase::Move;
    int pointerId = kMousePointerId;
    float x = 0;
    float y = 0;
};

/// A turn of the wheel, in notches (positive is right and away from the player), with the mouse at `x`, `y`.
struct WheelEvent {
    float deltaX = 0;
    float deltaY = 0;
    float x = 0;
    float y = 0;
};

/// A key by its name: "A", "1", "Space", "Return", "Escape", "Backspace", "Left", "F1".
struct KeyEvent {
    std::string name;
    bool down = true;
    bool repeat = false;  ///< The key is being held.
};

/// Typed text, in UTF-8.
struct TextEvent {
    std::string text;
};

/// The new size of the window, in pixels.
struct ResizeEvent {
    int width = 0;
    int height = 0;
};

/// The window was minimised or hidden.
struct BackgroundEvent {};

/// The window is back.
struct ForegroundEvent {};

/// The window was closed, or the process received SIGTERM, SIGINT or SIGHUP.
struct QuitEvent {};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, ResizeEvent, BackgroundEvent,
                                ForegroundEvent, QuitEvent>;

}  // namespace pellowin
