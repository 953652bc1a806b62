/*
 * Declares the catalogue as one accessor for each kind of content, each returning a typed view by
 * value. A view refers to its set instead of copying it, so it must not outlive that set.
 */
#pragma once

#include "game/frame/resources/i_readonly_resource_set.h"

namespace pellowin {

// Declarations are enough here, because a function can be declared with a return type that is not
// yet complete.
class HeroItemSO;
class LevelSO;
class LevelThumbnailSO;
class TowerPerkSO;
class TowerUpgradeSO;
class WeaponPerkSO;
class WeaponSO;

/// The catalogue of the game's loadable content, by kind:
///
///     resources.Prefabs().LoadFirstOrDefault(this, EntryNamed("Hero"), [this](Template* hero) { ... });
class IResourceManager {
public:
    virtual ~IResourceManager() = default;

    virtual IReadonlyResourceSet<HeroItemSO> HeroItems() const = 0;
    virtual IReadonlyResourceSet<TowerUpgradeSO> TowerUpgrade() const = 0;
    virtual IReadonlyResourceSet<LevelThumbnailSO> LevelThumbnail() const = 0;
    virtual IReadonlyResourceSet<WeaponSO> Weapons() const = 0;
    virtual IReadonlyResourceSet<WeaponPerkSO> WeaponUpgrade() const = 0;
    virtual IReadonlyResourceSet<Template> Screens() const = 0;
    virtual IReadonlyResourceSet<Template> Popups() const = 0;
    virtual IReadonlyResourceSet<TowerPerkSO> EvoPerks() const = 0;
    virtual IReadonlyResourceSet<LevelSO> Levels() const = 0;
    virtual IReadonlyResourceSet<Template> Prefabs() const = 0;
};

}  // namespace pellowin
