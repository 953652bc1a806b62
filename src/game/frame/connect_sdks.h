#pragma once

namespace pellowin {

/// Gives the scene its `Sdks`, for the device that it has, and delivers their notices at the start of every frame.
void ConnectSdks();

}  // namespace pellowin
