#pragma once

#include "game/data/enums.h"
#include "game/data/profiles/user_profile.h"

namespace pellowin {

/// The level that the player is at, and their experience. A new value of either is saved and raises the change notice.
class LevelProfile final : public UserProfile {
public:
    /// After this many levels the worlds come round again.
    static constexpr int kLevelCycle = 5;

    std::string_view Key() const override { return "LevelProfile"; }
    void Fields(FieldList& fields) override;
    void SetDefault() override;

    /// From 0.
    int CurrentLevel() const { return currentLevelID; }
    void SetCurrentLevel(int level);
    void SetWithoutNotify(int level) { currentLevelID = level; }
    int Xp() const { return xp; }
    void SetXp(int value);

    /// The place of a level in the cycle, from 0 to 4 whatever its sign.
    static constexpr int Wrap(int level) { return (level % kLevelCycle + kLevelCycle) % kLevelCycle; }
    int WrappedLevel() const { return Wrap(currentLevelID); }
    WorldType GetCurrentWorldType() const;

    /// Raised before the change notice.
    Signal<> OnLevelChanged;

private:
    int currentLevelID = 0;
    int xp = 0;
};

}  // namespace pellowin
