/*
 * Writes the current level's number and name into a label in a chain of waits: first for the
 * services, then for the level pictures, which also hold the names. If the pictures never arrive,
 * the label keeps its text.
 */
#include "game/ui/menus/levels/level_name_setter.h"

#include <fmt/core.h>

#include "engine/ui/text.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/level_profile.h"
#include "game/device/localization/localize.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/resources/i_resource_manager.h"
#include "game/ui/menus/levels/level_pictures.h"

namespace pellowin {

void LevelNameSetter::Fields(FieldList& fields) {
    fields.Add("lable", lable).Required();
}

void LevelNameSetter::OnCreate() {
    Bootstrapper::OnReadyAddListener(this, &LevelNameSetter::ShowName);
}

void LevelNameSetter::ShowName(IPlayerProfileManager& profiles, IResourceManager& resources) {
    const int level = profiles.Get<LevelProfile>()->CurrentLevel();
    // The level is captured by value, so the label shows the level that was current when the
    // loading began.
    LoadLevelPictures(resources, this, [this, level](const LevelThumbnailSO& thumbnails) {
        const std::string name = Localize(PictureOfLevel(thumbnails, level).nameLocalizationKey);
        // Levels count from 0 and players from 1, so level 0 is shown as "1." followed by its
        // name.
        lable->SetText(fmt::format("{}.{}", SaturatingAdd(level, 1), name));
    });
}

}  // namespace pellowin
