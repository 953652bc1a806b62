/*
 * Gives typed access to the catalogue's sets of content. The sets are held as references to one
 * untyped class, and the element type is put on only as an accessor returns its view. A new kind
 * of content therefore needs a reference, an accessor and a key in `Fields`.
 */
#pragma once

#include "game/frame/resources/i_resource_manager.h"

namespace pellowin {

// Used by `CommonItems` alone.
class ItemSO;

/// The catalogue as a data asset. Each set is a file of its own, read when it is first asked for.
class ResourceManager final : public Asset, public IResourceManager {
public:
    void Fields(FieldList& fields) override;

    // Not an override, unlike the accessors below, so a caller that holds only the interface
    // cannot reach it.
    IReadonlyResourceSet<ItemSO> CommonItems() const { return *commonItems; }
    IReadonlyResourceSet<HeroItemSO> HeroItems() const override { return *heroItems; }
    IReadonlyResourceSet<TowerUpgradeSO> TowerUpgrade() const override { return *towerUpgrade; }
    IReadonlyResourceSet<LevelThumbnailSO> LevelThumbnail() const override { return *levelThumbnail; }
    IReadonlyResourceSet<WeaponSO> Weapons() const override { return *weapons; }
    IReadonlyResourceSet<WeaponPerkSO> WeaponUpgrade() const override { return *weaponUpgrade; }
    IReadonlyResourceSet<Template> Screens() const override { return *screens; }
    IReadonlyResourceSet<Template> Popups() const override { return *popups; }
    IReadonlyResourceSet<TowerPerkSO> EvoPerks() const override { return *evoPerks; }
    IReadonlyResourceSet<LevelSO> Levels() const override { return *levels; }
    IReadonlyResourceSet<Template> Prefabs() const override { return *prefabs; }

private:
    // The compiler cannot tell these references apart, so an accessor that returned the wrong one
    // would still build.
    AssetRef<ResourcesSet> commonItems;
    AssetRef<ResourcesSet> heroItems;
    AssetRef<ResourcesSet> towerUpgrade;
    AssetRef<ResourcesSet> levelThumbnail;
    AssetRef<ResourcesSet> weapons;
    AssetRef<ResourcesSet> weaponUpgrade;
    AssetRef<ResourcesSet> screens;
    AssetRef<ResourcesSet> popups;
    AssetRef<ResourcesSet> evoPerks;
    AssetRef<ResourcesSet> levels;
    AssetRef<ResourcesSet> prefabs;
};

}  // namespace pellowin
