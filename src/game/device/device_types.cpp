#include "game/device/device_types.h"

#include "game/device/audio/audio_manager.h"
#include "game/device/audio/audio_setting_button.h"

namespace pellowin {

void AddDeviceTypes(TypeRegistry& types) {
    types.Add<AudioManager>("AudioManager");
    types.Add<AudioSettingButton>("AudioSettingButton");
}

}  // namespace pellowin
