/*
 * Walks each set of the game's resource catalogue and loads what its entries point to, so that a
 * wrong address or a wrong type of content fails here and not in play. One helper does the work
 * for ten sets, and the type of the set decides what an entry is loaded as. Screens and popups
 * must also carry the matching component on their root.
 */
#include "game/data/definitions/hero_item_so.h"
#include "game/data/definitions/level_so.h"
#include "game/data/definitions/tower_perk_so.h"
#include "game/data/definitions/weapon_so.h"
#include "game/frame/resources/i_resource_manager.h"
#include "game/frame/screens/popup.h"
#include "game/frame/screens/screen.h"
#include "support/game_test.h"

namespace pellowin {
namespace {

/// With a `Part`, each entry must be a template that has one on its root.
template <class Part = void, class T>
void ExpectEveryEntryLoads(IReadonlyResourceSet<T> set) {
    for (const ResourcesAddress* entry : set.Where(AnyEntry())) {
        const T* content = Shared<Assets>().TryLoad<T>(entry->Address);
        // EXPECT lets the loop go on, so one run names each bad address. That is why the check on
        // the root below tests content for null again.
        EXPECT_TRUE(content) << entry->Address;
        if constexpr (!std::is_void_v<Part>)
            EXPECT_TRUE(content && content->Root().template Get<Part>()) << entry->Address;
    }
}

using CatalogueTest = GameTest;

TEST_F(CatalogueTest, EveryAddressLeadsToContentOfItsKind) {
    const IResourceManager& resources = Service<IResourceManager>();
    ExpectEveryEntryLoads(resources.HeroItems());
    ExpectEveryEntryLoads(resources.TowerUpgrade());
    ExpectEveryEntryLoads(resources.LevelThumbnail());
    ExpectEveryEntryLoads(resources.Weapons());
    ExpectEveryEntryLoads(resources.WeaponUpgrade());
    ExpectEveryEntryLoads(resources.EvoPerks());
    ExpectEveryEntryLoads(resources.Levels());
    ExpectEveryEntryLoads(resources.Prefabs());
    ExpectEveryEntryLoads<Screen>(resources.Screens());
    ExpectEveryEntryLoads<Popup>(resources.Popups());
}

}  // namespace
}  // namespace pellowin
