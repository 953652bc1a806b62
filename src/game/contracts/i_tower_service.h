#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "game/contracts/reply.h"

namespace pellowin {

class Template;

enum class ButtonState { Bought, Available, Disable, Locked };

/// One row of the tower screen's list.
struct TowerUpgradeItemData {
    Sprite icon;
    std::string levelText;
    std::string valueLableText;
    std::string valueText;
    /// In runes.
    float price = 0;
    ButtonState buttonState = ButtonState::Locked;
};

/// The tower's lasting level, which runes buy, and its looks in the current level.
class ITowerService {
public:
    virtual ~ITowerService() = default;

    /// Answers also when nothing could be bought.
    virtual void UpgradeTower(Reply<> onDone = {}) = 0;
    /// There is a next tower level, and the runes for it.
    virtual bool CanUpgradeTower() const = 0;
    /// One row for each tower level, ascending.
    virtual void GetTowerUpgradeItemDatas(Reply<const std::vector<TowerUpgradeItemData>&> onDone) = 0;
    /// The template of each block, by block index. Answers inside the call.
    virtual void GetBlockObject(Reply<const std::vector<const Template*>&> onDone) = 0;
    /// The piece above the blocks that carries the hero. Throws when no level is loaded.
    virtual const Template& GetHeroObject() const = 0;
};

}  // namespace pellowin
