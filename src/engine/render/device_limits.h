#pragma once

#include <set>
#include <string>

namespace pellowin {

/// What drawing has found that the graphics device cannot do. Reach it as `Shared<DeviceLimits>()`. Instancing and
/// storage buffers as such need no entry: no window opens without OpenGL ES 3.1, which has both.
struct DeviceLimits {
    bool vertexShadersReadBuffers = true;
    std::set<std::string> unsupportedShaders;
};

}  // namespace pellowin
