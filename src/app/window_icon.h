#pragma once

namespace pellowin {

class Window;

/// Gives the window the game's icon, out of the baked art.
void SetWindowIcon(Window& window);

}  // namespace pellowin
