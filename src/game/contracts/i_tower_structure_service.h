#pragma once

#include "core/signal.h"
#include "game/contracts/reply.h"
#include "game/data/profiles/tower_block_data.h"

namespace pellowin {

class Object;

/// What the button that upgrades a block's weapon shows.
struct WeaponUpgradeOffer {
    int tier = 0;
    float damage = 0;
    int price = 0;
};

/// What the button that upgrades a block shows.
struct BlockUpgradeOffer {
    int level = 0;
    float hp = 0;
    int price = 0;
};

/// The workshop of the tower between runs, where everything costs gold. It also refills the energy.
/// A block index is a position in `TowerStructureProfile::Blocks`.
class ITowerStructureService {
public:
    virtual ~ITowerStructureService() = default;

    // These two answer only when they have bought something.
    /// `weaponIndex` is a position in the level's offer. A weapon already on the block is lost.
    virtual void SetBlockWeapon(int blockIndex, int weaponIndex, Reply<> onDone = {}) = 0;
    virtual void AddBlock(Reply<> onDone = {}) = 0;
    /// Nothing is refunded.
    virtual void RemoveBlock(int blockIndex, Reply<> onDone = {}) = 0;

    // The upgrades answer also when gold is short. One that earns a perk opens the choice, and answers after it.
    /// No answer at the top level.
    virtual void UpgradeBlockWeapon(int blockIndex, Reply<> onDone = {}) = 0;
    virtual void AddWeaponPerk(int blockIndex, int perkID, Reply<> onDone = {}) = 0;
    virtual void UpgradeBlock(int blockIndex, Reply<> onDone = {}) = 0;
    virtual void SetBlockPerk(int blockIndex, int perkID, Reply<> onDone = {}) = 0;
    virtual void UpgradePowerGenerator(Reply<> onDone = {}) = 0;
    /// Opens a perk choice that was paid for but never made, if there is one and no popup is up.
    virtual void OfferPendingPerkChoice() = 0;

    virtual int GetPowerUpgradePrice(int currentLevel) const = 0;
    virtual int GetBlockBuyPrice() const = 0;
    // These two take the level that the upgrade would reach.
    virtual WeaponUpgradeOffer GetWeaponUpgradeData(WeaponName weaponName, int weaponLevel) const = 0;
    virtual BlockUpgradeOffer GetBlockBuyUpgradeData(int level) const = 0;
    // The ids that a perk choice may offer.
    virtual std::vector<int> GetUnlockedBlockPerks() const = 0;
    virtual std::vector<int> GetUnlockedWeaponPerks(WeaponName weaponName) const = 0;

    /// Recomputes the stats of the hero, the blocks and their weapons. Answers when they are complete.
    virtual void RefreshTowerStats(Reply<> onDone = {}) = 0;

    // Dragging is relayed between the preparation screen and the tower in the scene. Nothing is reordered here.
    void BlockBeginDrag(int blockIndex) const { OnBlockBeginDrag.Invoke(blockIndex); }
    void BlockEndDrag(int blockIndex) const { OnBlockEndDrag.Invoke(blockIndex); }
    void BlockSortChanged(const TowerBlockList& blocks) const { OnBlockSortChanged.Invoke(blocks); }
    void SetDraggedBlockObject(Object& block, int index) const { OnDraggedBlockObject.Invoke(block, index); }

    Signal<const TowerBlockList&> OnBlockSortChanged;
    Signal<int> OnBlockBeginDrag;
    Signal<int> OnBlockEndDrag;
    Signal<int> OnSetAsFirstSibling;
    Signal<Object&, int> OnDraggedBlockObject;
};

}  // namespace pellowin
