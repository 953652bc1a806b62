#pragma once

#include <vector>

#include "engine/assets/sprite.h"

namespace pellowin {

/// One cell of a reward popup.
struct RewardItemData {
    bool IsHeroItem = false;
    /// 0 for a currency.
    int Grade = 0;
    Sprite Image;
    int Count = 0;
};

using RewardCells = std::vector<RewardItemData>;

}  // namespace pellowin
