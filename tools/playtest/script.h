#pragma once

#include <iosfwd>

#include "playtest/playtester.h"

namespace pellowin {

/// Plays a script, line by line; `print` and `autoplay` write to `out`. The lines are listed in docs/playtest.md.
/// Throws `PlaytestFailure`, naming the line and the reason.
void RunScript(Playtester& tester, std::istream& script, std::ostream& out);

}  // namespace pellowin
