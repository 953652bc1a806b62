#pragma once

#include <functional>

#include "game/data/definitions/level_so.h"

namespace pellowin {

class IResourceManager;

/// Answers the catalogue's list of level pictures and names, unless it is absent or empty.
void LoadLevelPictures(const IResourceManager& resources, Owner owner,
                       std::function<void(const LevelThumbnailSO&)> onLoaded);

/// The levels go round the list.
const LevelThumbNailItem& PictureOfLevel(const LevelThumbnailSO& thumbnails, int levelId);

}  // namespace pellowin
