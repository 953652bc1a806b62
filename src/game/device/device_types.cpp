/*
 * Adds the audio, localization and settings components to the type registry. The strings are
 * separate from the class names, so renaming a class leaves its registered name alone. Add needs
 * each full type, hence the includes.
 */
#include "game/device/device_types.h"

#include "game/device/audio/audio_manager.h"
#include "game/device/audio/audio_setting_button.h"
#include "game/device/localization/localization_manager.h"
#include "game/device/localization/localized_text.h"
#include "game/device/settings/setting_controls.h"
#include "game/device/settings/setting_menu_pop_up.h"

namespace pellowin {

void AddDeviceTypes(TypeRegistry& types) {
    types.Add<AudioManager>("AudioManager");
    types.Add<AudioSettingButton>("AudioSettingButton");
    types.Add<LocalizationManager>("LocalizationManager");
    types.Add<LocalizedText>("LocalizedText");
    types.Add<SettingControls>("SettingControls");
    types.Add<SettingMenuPopUp>("SettingMenuPopUp");
}

}  // namespace pellowin
