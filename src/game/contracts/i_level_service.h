#pragma once

#include "core/signal.h"
#include "game/contracts/reply.h"

namespace pellowin {

class LevelSO;

/// The level that the player is at, and the step to the next one.
class ILevelService {
public:
    virtual ~ILevelService() = default;

    /// Moves on to the next level, with an empty tower and the coins that the backpack holds.
    virtual void UnlockLevel() = 0;
    /// Null when the catalogue lacks its definition.
    virtual const LevelSO* CurrentLevel() const = 0;
    virtual float GetlevelDifficulty(int levelIndex) const = 0;
    /// Draws the level's three weapons anew.
    virtual void RerollWeapons(Reply<> onCompelete = {}) = 0;

    /// A new level is set up and `CurrentLevel` is its definition.
    Signal<> OnUnlockLevel;
};

}  // namespace pellowin
