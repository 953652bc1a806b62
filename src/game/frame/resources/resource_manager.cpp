/*
 * Ties the references to the resource sets to the keys they have in the asset's data, so data
 * written under another key does not reach its set.
 */
#include "game/frame/resources/resource_manager.h"

namespace pellowin {

void ResourceManager::Fields(FieldList& fields) {
    fields.Add("commonItems", commonItems);
    fields.Add("heroItems", heroItems);
    fields.Add("towerUpgrade", towerUpgrade);
    fields.Add("levelThumbnail", levelThumbnail);
    fields.Add("weapons", weapons);
    fields.Add("weaponUpgrade", weaponUpgrade);
    fields.Add("screens", screens);
    fields.Add("popups", popups);
    fields.Add("evoPerks", evoPerks);
    fields.Add("levels", levels);
    fields.Add("prefabs", prefabs);
}

}  // namespace pellowin
