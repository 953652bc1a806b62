/*
 * Shows the current level as text and switches on the matching world, both from one handler on the
 * level profile's change event.
 */
#include "game/ui/battle/current_level_label.h"

#include "engine/ui/text.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/level_profile.h"
#include "game/device/localization/localize.h"
#include "game/frame/bootstrapper.h"

namespace pellowin {

void CurrentLevelLabel::Fields(FieldList& fields) {
    fields.Add("levelText", levelText).Required();
    fields.Add("worlds", worlds);
}

void CurrentLevelLabel::OnCreate() {
    Bootstrapper::OnReadyAddListener(this, &CurrentLevelLabel::OnReady);
}

void CurrentLevelLabel::OnReady(IPlayerProfileManager& profiles) {
    LevelProfile* level = profiles.Get<LevelProfile>();
    level->OnChanged.Add(this, [this, level] {
        // Levels count from zero, so level 0 reads as 1; the sum stops at the largest int.
        levelText->SetText(Localize("TEXT_BATTLESCREEN_LEVEL") +
                           std::to_string(SaturatingAdd(level->CurrentLevel(), 1)));
        // With three worlds and a wrapped level of 1, only the second stays active. An index
        // beyond the list would leave them all off.
        for (int i = 0; i < std::ssize(worlds); ++i) worlds[i]->SetActive(i == level->WrappedLevel());
    });
}

}  // namespace pellowin
