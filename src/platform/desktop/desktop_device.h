#pragma once

#include "platform/device.h"

namespace pellowin {

class DataDirectory;

/// The real machine, with the player's files in `directory` and the graphics of its window. Throws `PlatformError` when
/// the files cannot be opened.
Device MakeDesktopDevice(const DataDirectory& directory, const GraphicsReport& graphics);

}  // namespace pellowin
