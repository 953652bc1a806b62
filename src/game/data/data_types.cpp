/*
 * Registers the profiles, definitions and catalogues of the game's data, each under a name.
 * AddDataTypes is a plain run of calls without state of its own; it works on the registry passed
 * in. A new data type needs its header above and a line in the function, or this call leaves it
 * out of the registry.
 */
#include "game/data/data_types.h"

#include "game/data/balance/catalogs.h"
#include "game/data/balance/reward_repository.h"
#include "game/data/balance/tower_upgrade_data.h"
#include "game/data/definitions/hero_item_so.h"
#include "game/data/definitions/level_so.h"
#include "game/data/definitions/tower_perk_so.h"
#include "game/data/definitions/weapon_so.h"
#include "game/data/profiles/hero_profile.h"
#include "game/data/profiles/level_profile.h"
#include "game/data/profiles/record_profile.h"
#include "game/data/profiles/setting_profile.h"
#include "game/data/profiles/tower_profile.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/data/profiles/tutorial_profile.h"
#include "game/data/profiles/weapon_profile.h"

namespace pellowin {

void AddDataTypes(TypeRegistry& types) {
    // The string is written by hand and separate from the C++ name, so renaming a class leaves the
    // registered name as it was.
    types.Add<HeroProfile>("HeroProfile");
    types.Add<LevelProfile>("LevelProfile");
    types.Add<RecordProfile>("RecordProfile");
    types.Add<SettingProfile>("SettingProfile");
    types.Add<TowerProfile>("TowerProfile");
    types.Add<TowerStructureProfile>("TowerStructureProfile");
    types.Add<TutorialProfile>("TutorialProfile");
    types.Add<WeaponProfile>("WeaponProfile");

    types.Add<EnemyObjectSO>("EnemyObjectSO");
    // HeroItemSO, the base of the hero item types, has no line of its own; the four final classes
    // under it are registered instead.
    types.Add<HeroArmorItemSO>("HeroArmorItemSO");
    types.Add<HeroGrenadeItemSO>("HeroGrenadeItemSO");
    types.Add<HeroHeadItemSO>("HeroHeadItemSO");
    types.Add<HeroItemRepository>("HeroItemRepository");
    types.Add<HeroWeaponItemSO>("HeroWeaponItemSO");
    types.Add<ItemSO>("ItemSO");
    types.Add<LevelSO>("LevelSO");
    types.Add<LevelThumbnailSO>("LevelThumbnailSO");
    types.Add<TowerPerkRepository>("TowerPerkRepository");
    types.Add<TowerPerkSO>("TowerPerkSO");
    types.Add<TowerUpgradeSO>("TowerUpgradeSO");
    types.Add<WeaponPerkSO>("WeaponPerkSO");
    types.Add<WeaponSO>("WeaponSO");

    types.Add<ChestCatalog>("ChestCatalog");
    types.Add<IAPCatalog>("IAPCatalog");
    types.Add<RewardRepository>("RewardRepository");
    types.Add<RewardSO>("RewardSO");
    types.Add<SoftProductCatalog>("SoftProductCatalog");
    // Not to be confused with TowerUpgradeSO above: this is the whole balance asset, that one a
    // single gain of a tower level.
    types.Add<TowerUpgradeData>("TowerUpgradeData");
}

}  // namespace pellowin
