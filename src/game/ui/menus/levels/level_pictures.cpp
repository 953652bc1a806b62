/*
 * Loads the shared list of level pictures and picks the entry for a level.
 */
#include "game/ui/menus/levels/level_pictures.h"

#include "game/frame/resources/i_resource_manager.h"

namespace pellowin {

void LoadLevelPictures(const IResourceManager& resources, Owner owner,
                       std::function<void(const LevelThumbnailSO&)> onLoaded) {
    const auto isTheList = [](const ResourcesAddress& entry) { return entry.ID == 0; };
    resources.LevelThumbnail().LoadFirstOrDefault(owner, isTheList, [onLoaded](const LevelThumbnailSO* thumbnails) {
        // The test for an empty list also protects PictureOfLevel, which divides by the list's
        // size.
        if (thumbnails && !thumbnails->ThumbnailList.empty()) onLoaded(*thumbnails);
    });
}

const LevelThumbNailItem& PictureOfLevel(const LevelThumbnailSO& thumbnails, int levelId) {
    // With 12 pictures level 14 gets entry 2. The level must not be negative, as the cast would
    // make it a huge number.
    return thumbnails.ThumbnailList[static_cast<std::size_t>(levelId) % thumbnails.ThumbnailList.size()];
}

}  // namespace pellowin
