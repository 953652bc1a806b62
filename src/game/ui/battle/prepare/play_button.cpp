/*
 * Switches between two looks by whether the profile has energy, and turns a tap into either
 * OnClick or the NoEnergyPopup. Both handlers are attached in OnReady after structureProfile is
 * set, because HasEnergy dereferences it.
 */
#include "game/ui/battle/prepare/play_button.h"

#include "engine/ui/controls/button.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/screens/i_screen_manager.h"

namespace pellowin {

void PlayButton::Fields(FieldList& fields) {
    fields.Add("playButton", playButton).Required();
    fields.Add("Enabled", Enabled).Required();
    fields.Add("Disabled", Disabled).Required();
}

void PlayButton::OnCreate() {
    Bootstrapper::OnReadyAddListener(this, &PlayButton::OnReady);
}

void PlayButton::OnReady(IPlayerProfileManager& profiles, IScreenManager& screens) {
    structureProfile = profiles.Get<TowerStructureProfile>();
    structureProfile->OnChanged.Add(this, [this] {
        Enabled->SetActive(HasEnergy());
        Disabled->SetActive(!HasEnergy());
    });
    playButton->onClick.Add(this, [this, &screens] {
        // Energy is read again at the tap, so the choice does not depend on which look was drawn
        // last.
        if (HasEnergy()) {
            OnClick.Invoke();
        } else {
            screens.ShowPopup("NoEnergyPopup");
        }
    });
}

bool PlayButton::HasEnergy() const {
    return structureProfile->Energy > 0;
}

}  // namespace pellowin
