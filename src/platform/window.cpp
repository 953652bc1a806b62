/*
 * Opens an SDL window with an OpenGL ES 3.1 context and turns SDL's events into the game's own
 * input events. Construction runs in a fixed order: video, context attributes, window, then
 * context, and a failure in any of these throws `PlatformError`. `PollEvent` passes each SDL event
 * through `State::Translate`, which drops those the game has no use for. Positions leave here in
 * drawable pixels, whether they came from the mouse, the wheel or a finger.
 */
#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <vector>

#include "platform/platform_error.h"

namespace pellowin {
namespace {

constexpr WindowSize kAspect{9, 16};
constexpr WindowSize kSizeWithoutScreen{540, 960};
constexpr WindowSize kMinimumSize{90, 160};
constexpr int kTitleBarAllowance = 48;

// Call it right after the SDL call that failed, since a later one may replace the text of
// `SDL_GetError`.
[[noreturn]] void Fail(const std::string& what) {
    throw PlatformError(what + " (" + SDL_GetError() + ").");
}

/// Closing the terminal that started the game then ends it as cleanly as SIGTERM, which SDL turns into an event.
void TreatHangUpAsTermination() {
    const auto previous = std::signal(SIGHUP, [](int) { std::raise(SIGTERM); });
    // A hang-up that was already ignored, as under `nohup`, stays ignored.
    if (previous == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
}

/// Keeps SDL's video running.
class Video {
public:
    // The hints come before `SDL_InitSubSystem`, which reads the driver and signal settings as it
    // starts.
    explicit Video(bool offscreen) {
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // Otherwise SDL would also report each touch as a mouse event, and one finger would arrive
        // as two pointers.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window into focus also reaches the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Offscreen, SDL leaves SIGINT and SIGTERM alone, so they are not turned into quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        if (offscreen) {
            // The override priority beats a driver named in the environment. In the other branch
            // such a choice is respected.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        } else if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            // Left to itself SDL falls back on a driver that shows nothing.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, HasWaylandDisplay() ? "x11,wayland" : "x11");
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

private:
    static bool HasWaylandDisplay() { return SDL_getenv("WAYLAND_DISPLAY") != nullptr; }
};

WindowSize InitialSize(const WindowOptions& options) {
    // A requested size is taken as it is, without fitting it to the aspect ratio.
    if (options.size) return *options.size;
    SDL_Rect usable;
    if (options.offscreen || SDL_GetDisplayUsableBounds(0, &usable) != 0) return kSizeWithoutScreen;
    return LargestPortraitSize({usable.w, usable.h - kTitleBarAllowance});
}

// SDL applies these attributes when it creates the window and the context, so they must be set
// before both. The context needs a stencil buffer but asks for no depth buffer.
void RequestOpenGlEs31() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

/// SDL's side of the window, and the translation of its events.
struct Window::State {
    explicit State(bool offscreen) : video(offscreen) {}

    WindowSize PixelSize() const {
        WindowSize size;
        SDL_GL_GetDrawableSize(window.get(), &size.width, &size.height);
        return size;
    }

    std::optional<InputEvent> Translate(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return QuitEvent{};
            case SDL_WINDOWEVENT: return TranslateWindowChange(event.window);
            case SDL_MOUSEMOTION: return Mouse(PointerPhase::Move, event.motion.x, event.motion.y);
            case SDL_MOUSEBUTTONDOWN: return MouseButton(PointerPhase::Down, event.button);
            case SDL_MOUSEBUTTONUP: return MouseButton(PointerPhase::Up, event.button);
            case SDL_MOUSEWHEEL: return Wheel(event.wheel);
            case SDL_FINGERDOWN: return Finger(PointerPhase::Down, event.tfinger);
            case SDL_FINGERMOTION: return Finger(PointerPhase::Move, event.tfinger);
            case SDL_FINGERUP: return Finger(PointerPhase::Up, event.tfinger);
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                return KeyEvent{SDL_GetKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN, event.key.repeat != 0};
            case SDL_TEXTINPUT: return TextEvent{event.text.text};
            default: return std::nullopt;
        }
    }

    std::optional<InputEvent> TranslateWindowChange(const SDL_WindowEvent& change) {
        switch (change.event) {
            // Asks for the size in pixels, because the event itself carries it in screen points.
            case SDL_WINDOWEVENT_SIZE_CHANGED: return ResizeEvent{PixelSize().width, PixelSize().height};
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: return SetInBackground(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: return SetInBackground(false);
            default: return std::nullopt;
        }
    }

    // Reports changes only. Minimizing may bring both a minimized and a hidden event, and the
    // second then yields nothing.
    std::optional<InputEvent> SetInBackground(bool value) {
        if (inBackground == value) return std::nullopt;
        inBackground = value;
        return value ? InputEvent{BackgroundEvent{}} : InputEvent{ForegroundEvent{}};
    }

    /// SDL gives the mouse in screen points, of which each may be several pixels wide.
    PointerEvent Mouse(PointerPhase phase, int x, int y) const {
        int widthInPoints = 0;
        SDL_GetWindowSize(window.get(), &widthInPoints, nullptr);
        // A window 540 points wide with 1080 pixels gives a scale of 2, so x = 100 becomes 200.
        // The same scale serves both axes, and the `max` prevents a division by zero.
        const float scale = static_cast<float>(PixelSize().width) / static_cast<float>(std::max(widthInPoints, 1));
        return {phase, kMousePointerId, static_cast<float>(x) * scale, static_cast<float>(y) * scale};
    }

    std::optional<InputEvent> MouseButton(PointerPhase phase, const SDL_MouseButtonEvent& button) const {
        if (button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return Mouse(phase, button.x, button.y);
    }

    WheelEvent Wheel(const SDL_MouseWheelEvent& wheel) const {
        // Borrows `Mouse` for the conversion to pixels; the phase goes unused.
        const PointerEvent mouse = Mouse(PointerPhase::Move, wheel.mouseX, wheel.mouseY);
        return {wheel.preciseX, wheel.preciseY, mouse.x, mouse.y};
    }

    // Gives each finger the lowest free index as its pointer id and keeps it until the finger
    // lifts. If fingers 71 and 72 go down they get 0 and 1; once 71 lifts, a new finger gets 0
    // while 72 keeps 1. A move or lift of a finger that has no slot is ignored.
    std::optional<InputEvent> Finger(PointerPhase phase, const SDL_TouchFingerEvent& touch) {
        auto slot = std::ranges::find(fingers, std::optional{touch.fingerId});
        if (slot == fingers.end()) {
            if (phase != PointerPhase::Down) return std::nullopt;
            slot = std::ranges::find(fingers, std::optional<SDL_FingerID>{});
            // Growing the vector may move its storage, so `slot` must be taken anew from
            // `emplace`.
            if (slot == fingers.end()) slot = fingers.emplace(slot);
        }
        *slot = phase == PointerPhase::Up ? std::nullopt : std::optional{touch.fingerId};
        const WindowSize size = PixelSize();
        // A lifted finger's slot is already empty here, but its index still identifies this last
        // event. SDL gives touch positions as fractions of the window, hence the multiplication.
        return PointerEvent{phase, static_cast<int>(slot - fingers.begin()), touch.x * static_cast<float>(size.width),
                            touch.y * static_cast<float>(size.height)};
    }

    // Members are destroyed in reverse order: the context goes before its window, and SDL's video
    // stops last. Keep this order.
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    // Freed entries stay in place as empty ones, since removing them would shift the ids of
    // fingers still down.
    std::vector<std::optional<SDL_FingerID>> fingers;  ///< By pointer id.
    bool inBackground = false;
    bool hasVsync = false;
};

WindowSize LargestPortraitSize(WindowSize space) {
    // Whole units keep the ratio exact: a space of 1920 by 1032 allows min(213, 64) = 64 units,
    // hence 576 by 1024. A space too small, or even negative, still gives one unit, 9 by 16.
    const int unit = std::max(1, std::min(space.width / kAspect.width, space.height / kAspect.height));
    return {unit * kAspect.width, unit * kAspect.height};
}

Window::Window(const WindowOptions& options) : state(std::make_unique<State>(options.offscreen)) {
    RequestOpenGlEs31();
    // Needs `State` to exist already, because asking for the display's bounds requires running
    // video.
    const WindowSize size = InitialSize(options);
    state->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         size.width, size.height,
                                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // Skipped without a window, so the check below catches both failures and SDL's error is still
    // that of the first.
    if (state->window) state->context.reset(SDL_GL_CreateContext(state->window.get()));
    if (!state->context) Fail("The game needs OpenGL ES 3.1, which this display does not offer");

    // An offscreen window keeps the hang-up handling as it was and reports no vsync.
    if (options.offscreen) return;
    TreatHangUpAsTermination();
    SDL_SetWindowMinimumSize(state->window.get(), kMinimumSize.width, kMinimumSize.height);
    // Acts on the current context, which `SDL_GL_CreateContext` has just set. SDL returns 0 when
    // the interval is accepted.
    state->hasVsync = SDL_GL_SetSwapInterval(1) == 0;
}

// Defined here because destroying `state` needs the complete `State`.
Window::~Window() = default;

WindowSize Window::Size() const {
    return state->PixelSize();
}

bool Window::HasVsync() const {
    return state->hasVsync;
}

void Window::SetIcon(WindowSize size, std::span<const std::uint8_t> rgba) {
    constexpr int kBytesPerPixel = 4;
    // Widening the first factor carries the whole product out in `ptrdiff_t`. An icon of 64 by 64
    // needs 16384 bytes.
    if (std::ssize(rgba) != std::ptrdiff_t{size.width} * size.height * kBytesPerPixel) {
        throw std::invalid_argument("The icon's pixels do not match its size.");
    }
    // SDL only reads the pixels, and keeps a copy.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), size.width, size.height,
                                           kBytesPerPixel * 8, size.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // If the surface cannot be made, the window simply keeps its current icon.
    if (icon) SDL_SetWindowIcon(state->window.get(), icon.get());
}

std::optional<InputEvent> Window::PollEvent() {
    SDL_Event event;
    // Skips events without a translation, so an empty result means that the queue has run dry, not
    // that one event was uninteresting.
    while (SDL_PollEvent(&event)) {
        if (auto translated = state->Translate(event)) return translated;
    }
    return std::nullopt;
}

void Window::WaitForEvent(std::chrono::milliseconds timeout) {
    // With a null event SDL leaves what arrived in the queue, where `PollEvent` then finds it.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(timeout.count()));
}

void Window::Present() {
    SDL_GL_SwapWindow(state->window.get());
}

}  // namespace pellowin
