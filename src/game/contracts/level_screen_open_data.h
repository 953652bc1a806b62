#pragma once

namespace pellowin {

enum class LevelScreenMode { Normal, ProgressionAnimation };

/// The parameter with which a won run opens the popup "LevelScreen", which then moves the player on.
struct LevelScreenOpenData {
    LevelScreenMode Mode = LevelScreenMode::Normal;
    int CompletedLevel = 0;
    int UnlockedLevel = 0;
};

}  // namespace pellowin
