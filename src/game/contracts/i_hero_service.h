#pragma once

#include "game/contracts/reply.h"
#include "game/data/balance/reward_item_data.h"
#include "game/data/enums.h"

namespace pellowin {

class HeroItemSO;
class Template;

/// What one equipment slot shows.
struct HeroSlotData {
    int itemID = 0;
    /// Counted from 1.
    std::string levelText;
    Sprite icon;
    int grade = 0;
};

/// The hero's equipment: wearing, merging and upgrading it. What needs an item's definition may answer a frame later;
/// an item that the catalogue lacks is reported and gets no answer.
class IHeroService {
public:
    virtual ~IHeroService() = default;

    /// Swaps an item of the inventory with the one in the slot. Does nothing for an item that is not owned.
    virtual void SetHeroItemInSlot(HeroSlotNames slotName, int id, Reply<> onDone = {}) = 0;
    // These two answer also when nothing could be paid.
    virtual void UpgradeHeroSlotLevel(HeroSlotNames slotName, Reply<> onDone = {}) = 0;
    virtual void UpgradeHeroSlotLevelToMax(HeroSlotNames slotName, Reply<> onDone = {}) = 0;
    virtual bool CanUpgradeHeroSlotLevel(HeroSlotNames slotName) const = 0;

    /// The inventory's items, each once, in catalogue order.
    virtual void GetHeroItemDatas(Reply<const std::vector<HeroItemSO*>&> onDone) = 0;
    virtual void GetHeroSlotData(HeroSlotNames slotName, Reply<const HeroSlotData&> onDone) = 0;
    virtual void GetItem(int id, Reply<const HeroItemSO&> onDone) = 0;

    virtual float GetHeroATKStat() const = 0;
    virtual float GetHeroHPStat() const = 0;
    virtual float GetHeroDEFStat() const = 0;

    /// Turns every three copies of an item into one of the next grade. Answers a cell for each kind that was made.
    virtual void MergeItems(Reply<const RewardCells&> onDone = {}) = 0;
    virtual bool CanMerge() const = 0;
    virtual void EquipBestItems() = 0;
    virtual bool CanEquipBestItems() const = 0;

    /// Null while it is loading.
    virtual const Template* HeroTemplate() const = 0;
};

}  // namespace pellowin
