#pragma once

#include <cstddef>
#include <memory>

#include "engine/render/pixels.h"
#include "platform/graphics_report.h"

namespace pellowin {

struct ContentPaths;
class DrawList;

/// Draws lists with OpenGL ES 3.1; nothing else in the engine touches the graphics device. Make it after the `Window`,
/// and destroy it first. It serves one scene, whose sprites it remembers. A game without a window never makes one.
class Graphics {
public:
    /// Throws when the standard shader cannot be built.
    explicit Graphics(const ContentPaths& paths);
    ~Graphics();

    /// Replaces the window's picture. A sprite or shader that cannot be loaded is logged once and left out.
    void Draw(const DrawList& list);

    /// What the last `Draw` drew; call it before the window presents.
    Pixels Screenshot() const;

    /// What the context said it can do when this was made.
    const GraphicsReport& Report() const;

    /// Of the last `Draw`.
    int DrawCalls() const;
    std::size_t TextureBytes() const;

private:
    class Device;
    std::unique_ptr<Device> device;
};

}  // namespace pellowin
