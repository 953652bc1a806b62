#pragma once

namespace pellowin {

class Playtester;

/// Taps and drags at random for that much time, mostly on controls. The game's seed decides what it does.
void RunMonkey(Playtester& tester, double seconds);

}  // namespace pellowin
