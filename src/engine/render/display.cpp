/*
 * Composes each frame into one reused list, in the order cameras, overlay, then cameras above the
 * interface.
 */
#include "engine/render/display.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/guarded.h"

namespace pellowin {

void Display::SetWindowSize(int width, int height) {
    // At least one pixel each way keeps aspect ratios finite.
    windowSize = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

Rect Display::Viewport() const {
    // A window of 1000 by 800 may use 600 across, so each bar is 200. Rounding down keeps the
    // edges on whole pixels.
    const float bar = std::floor(std::max(windowSize.x - windowSize.y * kWidestAspect, 0.0f) / 2);
    return {{bar, 0}, {windowSize.x - bar, windowSize.y}};
}

const DrawList& Display::Compose() {
    // Comes before the clip scope, because it resets the clip to the whole window.
    list.Reset(windowSize);
    const ClipScope viewport(list, Viewport());
    const auto drawCameras = [this](bool overInterface) {
        for (const Camera* camera : cameras) {
            if (camera->drawsToScreen && camera->overInterface == overInterface) camera->Draw(list);
        }
    };
    drawCameras(false);
    Guarded([this] { OnDrawOverlay.Invoke(list); });
    drawCameras(true);
    return list;
}

}  // namespace pellowin
