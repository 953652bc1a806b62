#pragma once

#include <vector>

#include "core/signal.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_order.h"

namespace pellowin {

class Camera;

/// The scene's screen: how large the window is, which part of it the game uses, and what is shown there. Reach it as
/// `Shared<Display>()`. It exists without a window too. Pixels count from the window's bottom left corner, with y up.
class Display {
public:
    /// A wider window gets bars at the sides.
    static constexpr float kWidestAspect = 3.0f / 4;

    Vec2 WindowSize() const { return windowSize; }
    void SetWindowSize(int width, int height);
    /// The window without its bars.
    Rect Viewport() const;

    /// The cameras that are switched on, lowest `depth` first.
    const std::vector<Camera*>& Cameras() const { return cameras; }

    /// Makes the picture of the scene as it is now, for `Graphics::Draw`. It is good until the scene changes.
    const DrawList& Compose();

    /// After the cameras but those `overInterface`, for the interface. The list's view is in window pixels and its clip
    /// is the viewport.
    Signal<DrawList&> OnDrawOverlay;

private:
    friend class Camera;
    friend class Sortable;

    Vec2 windowSize{540, 960};
    std::vector<Camera*> cameras;
    DrawOrder order;
    DrawList list;
};

}  // namespace pellowin
