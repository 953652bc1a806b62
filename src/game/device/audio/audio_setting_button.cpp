/*
 * Adds the click listener only once the bootstrapper hands over the screen manager, which the
 * listener captures by reference to open the settings popup; the manager must outlive it.
 */
#include "game/device/audio/audio_setting_button.h"

#include "engine/ui/controls/button.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/screens/i_screen_manager.h"

namespace pellowin {

void AudioSettingButton::Fields(FieldList& fields) {
    fields.Add("settingButton", settingButton).Required();
}

void AudioSettingButton::OnCreate() {
    Bootstrapper::OnReadyAddListener(this, &AudioSettingButton::OnReady);
}

void AudioSettingButton::OnReady(IScreenManager& screens) {
    settingButton->onClick.Add(this, [&screens] { screens.ShowPopup("SettingMenuPopUp"); });
}

}  // namespace pellowin
