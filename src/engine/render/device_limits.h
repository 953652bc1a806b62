#pragma once

#include <set>
#include <string>

namespace pellowin {

/// What drawing has found that the graphics device cannot do. Reach it as `Shared<DeviceLimits>()`. What the device's
/// context said of itself when it was made is `Shared<Device>().graphics`.
struct DeviceLimits {
    std::set<std::string> unsupportedShaders;
};

}  // namespace pellowin
