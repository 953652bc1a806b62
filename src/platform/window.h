#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/input_event.h"

namespace pellowin {

struct WindowSize {
    int width = 0;
    int height = 0;

    bool operator==(const WindowSize&) const = default;
};

struct WindowOptions {
    std::string title = "Pellowin";
    std::optional<WindowSize> size;  ///< Without one: the largest 9:16 size that fits the screen.
    bool offscreen = false;          ///< Draws without a display, and leaves signals alone.
};

/// The largest 9:16 size within `space`.
WindowSize LargestPortraitSize(WindowSize space);

/// The game's one window. Its OpenGL ES 3.1 context is current on the creating thread for as long as it lives.
class Window {
public:
    /// Throws `PlatformError` when there is no display or no OpenGL ES 3.1.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// The size of the picture, in pixels.
    WindowSize Size() const;

    /// Whether `Present` waits for the screen's refresh. If not, the caller has to pace its frames.
    bool HasVsync() const;

    /// `rgba` holds four bytes a pixel, top row first, with straight alpha.
    void SetIcon(WindowSize size, std::span<const std::uint8_t> rgba);

    /// The next waiting event, if there is one.
    std::optional<InputEvent> PollEvent();

    /// Sleeps until an event is waiting or `timeout` has passed: how a minimised game idles.
    void WaitForEvent(std::chrono::milliseconds timeout);

    /// Shows what has been drawn.
    void Present();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace pellowin
