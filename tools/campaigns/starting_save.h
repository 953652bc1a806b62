#pragma once

#include <cstdint>

namespace pellowin {

class Playtester;

enum class StartingSave { Fresh, Rich, MidTutorial };

/// They take turns.
constexpr StartingSave StartingSaveOf(std::uint64_t seed) {
    return static_cast<StartingSave>(seed % 3);
}

/// Before start-up. The tester's seed picks the level, and how far the tutorial has come.
void Give(Playtester& tester, StartingSave save);

}  // namespace pellowin
