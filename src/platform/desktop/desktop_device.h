#pragma once

#include "platform/device.h"

namespace pellowin {

class DataDirectory;

/// The real machine, with the player's files in `directory`. Throws `PlatformError` when they cannot be opened.
Device MakeDesktopDevice(const DataDirectory& directory);

}  // namespace pellowin
