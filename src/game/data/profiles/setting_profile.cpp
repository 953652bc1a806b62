/*
 * Lists the settings as named fields and resets them through that same list.
 */
#include "game/data/profiles/setting_profile.h"

namespace pellowin {

void SettingProfile::Fields(FieldList& fields) {
    fields.Add("vibrationValue", vibrationValue);
    fields.Add("masterVolume", masterVolume).Cheat();
    fields.Add("musicVolume", musicVolume).Cheat();
    fields.Add("sfxVolume", sfxVolume).Cheat();
    fields.Add("language", language).Cheat();
    fields.Add("gameSpeed", gameSpeed).NotStored().Cheat();
}

void SettingProfile::SetDefault() {
    SettingProfile firstRun;
    // Works through the field lists, so a setting left out of Fields would keep its old value on a
    // reset.
    FieldsOf(*this).CopyFrom(FieldsOf(firstRun));
}

}  // namespace pellowin
