#pragma once

namespace pellowin {

/// Gives the scene its `Sdks`, for the device that it has. Their notices are delivered at the start of every
/// frame, and the crash reporter hears of every exception that escapes a hook.
void ConnectSdks();

}  // namespace pellowin
