/*
 * Guards the level and the experience so that writing the value they already have causes no save
 * and no notice.
 */
#include "game/data/profiles/level_profile.h"

#include <array>

namespace pellowin {

void LevelProfile::Fields(FieldList& fields) {
    fields.Add("currentLevelID", currentLevelID).Cheat();
    fields.Add("xp", xp).Cheat();
}

void LevelProfile::SetDefault() {
    LevelProfile firstRun;
    ResetTo(firstRun);
}

void LevelProfile::SetCurrentLevel(int level) {
    if (level == currentLevelID) return;
    currentLevelID = level;
    // The new level is already set, so a listener that asks for the world gets the new one.
    OnLevelChanged.Invoke();
    Save(false);
    StateHasChanged();
}

void LevelProfile::SetXp(int value) {
    if (value == xp) return;
    xp = value;
    Save(false);
    StateHasChanged();
}

WorldType LevelProfile::GetCurrentWorldType() const {
    using enum WorldType;
    constexpr std::array<WorldType, kLevelCycle> kWorldTypes{ZombieCity, StitchLand, Crocodiland, Monks, StoneAge};
    // Level 7 wraps to 2, Crocodiland, and level -1 to 4, StoneAge.
    return kWorldTypes[WrappedLevel()];
}

}  // namespace pellowin
