#pragma once

#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/render/render_types.h"
#include "platform/window.h"
#include "support/scene_test.h"

namespace pellowin {

/// A scene of 540 x 960 pixels whose main camera sees 16 units across, and which can be drawn without a display.
class DrawingTest : public SceneTest {
protected:
    DrawingTest() {
        AddRenderTypes(Types());
        cameraObject = &Spawn("{position: [0, 0, 8], Camera: {main: true, viewWidth: 16, background: '#000080'}}");
    }

    Pixels Picture() {
        if (!graphics) {
            window.emplace(WindowOptions{.size = WindowSize{540, 960}, .offscreen = true});
            graphics.emplace(ContentPaths::BesideExecutable());
        }
        graphics->Draw(Shared<Display>().Compose());
        return graphics->Screenshot();
    }

    Object* cameraObject = nullptr;
    std::optional<Window> window;
    std::optional<Graphics> graphics;
};

}  // namespace pellowin
