/*
 * Binds two volume sliders and a vibration toggle to the player's settings. Stored values flow
 * from the profile into the controls once the services are ready; changes flow out through the
 * event bus, and the mute marks are redrawn after each one. The profile is not written here, just
 * saved on destruction.
 */
#include "game/device/settings/setting_controls.h"

#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/setting_profile.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"

namespace pellowin {

void SettingControls::Fields(FieldList& fields) {
    fields.Add("soundMute", soundMute).Required();
    fields.Add("musicMute", musicMute).Required();
    fields.Add("vibrationMute", vibrationMute).Required();
    fields.Add("soundSlider", soundSlider).Required();
    fields.Add("musicSlider", musicSlider).Required();
    fields.Add("vibrationToggle", vibrationToggle).Required();
}

void SettingControls::OnCreate() {
    Bootstrapper::OnReadyAddListener(this, &SettingControls::OnReady);
}

void SettingControls::OnDestroy() {
    // Still null when the component goes before `OnReady` has run.
    if (settingProfile) settingProfile->Save(true);
}

void SettingControls::OnReady(IPlayerProfileManager& profileManager, IEventBus& eventBus) {
    settingProfile = profileManager.Get<SettingProfile>();
    // Filled before the handlers are added below, so the initial values are not published back as
    // changes.
    soundSlider->SetValue(settingProfile->SFXVolume());
    musicSlider->SetValue(settingProfile->MusicVolume());
    vibrationToggle->SetIsOn(settingProfile->VibrationValue());
    ShowMarkers();

    const auto publishAs = [this, &eventBus](auto key) {
        // The handler refers to the bus itself and not to the parameter, so it stays valid after
        // `OnReady` returns, as long as the bus lives.
        return [this, &eventBus, key](auto value) {
            eventBus.Publish(key, value);
            ShowMarkers();
        };
    };
    soundSlider->onValueChanged.Add(this, publishAs(BusKeys::SetSFXVolume));
    musicSlider->onValueChanged.Add(this, publishAs(BusKeys::SetMusicVolume));
    vibrationToggle->onValueChanged.Add(this, publishAs(BusKeys::SetVibrationValue));
}

void SettingControls::ShowMarkers() {
    // Read from the controls, not the profile, so the marks match what the player sees.
    soundMute->SetActive(soundSlider->Value() <= 0);
    musicMute->SetActive(musicSlider->Value() <= 0);
    vibrationMute->SetActive(!vibrationToggle->IsOn());
}

}  // namespace pellowin
