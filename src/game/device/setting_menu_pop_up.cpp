/*
 * Runs a settings popup with volumes, vibration, language and a rating button. `Show` asks the
 * bootstrapper for the services, and `OnReady` stores them, fills the controls from the profile
 * and then starts listening. Volume and vibration changes go out on the event bus instead of being
 * written to the profile here, while a language change goes straight to the localization manager.
 * The profile is saved on destruction.
 */
#include "game/device/setting_menu_pop_up.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "game/contracts/i_localization_manager.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/setting_profile.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"
#include "game/frame/screens/i_screen_manager.h"
#include "platform/device.h"

namespace pellowin {

void SettingMenuPopUp::Fields(FieldList& fields) {
    fields.Add("soundMute", soundMute).Required();
    fields.Add("musicMute", musicMute).Required();
    fields.Add("vibrationMute", vibrationMute).Required();
    fields.Add("soundSlider", soundSlider).Required();
    fields.Add("musicSlider", musicSlider).Required();
    fields.Add("vibrationToggle", vibrationToggle).Required();
    fields.Add("leaveButton", leaveButton).Required();
    fields.Add("English", English).Required();
    fields.Add("Persian", Persian).Required();
    fields.Add("RateUs", RateUs).Required();
    fields.Add("txtVesion", txtVesion).Required();
    fields.Add("englishTick", englishTick).Required();
    fields.Add("persianTick", persianTick).Required();
}

void SettingMenuPopUp::Show(PopupCallback onDone, std::function<void()> onClosed, const PopupParameters& parameters) {
    Popup::Show(std::move(onDone), std::move(onClosed), parameters);
    Bootstrapper::OnReadyAddListener(this, &SettingMenuPopUp::OnReady);
}

void SettingMenuPopUp::OnDestroy() {
    Popup::OnDestroy();
    // The popup can be destroyed before `OnReady` has run, and then there is no profile to save.
    if (settingProfile) settingProfile->Save(true);
}

void SettingMenuPopUp::OnReady(IPlayerProfileManager& profileManager, IEventBus& bus, IScreenManager& screens,
                               ILocalizationManager& localizationManager) {
    eventBus = &bus;
    screenManager = &screens;
    localization = &localizationManager;
    settingProfile = profileManager.Get<SettingProfile>();

    // The stored values are set before `ListenToControls` adds the handlers, so filling the
    // controls publishes nothing from here.
    soundSlider->SetValue(settingProfile->SFXVolume());
    musicSlider->SetValue(settingProfile->MusicVolume());
    vibrationToggle->SetIsOn(settingProfile->VibrationValue());
    ShowMarkers();
    ShowLanguage();
    ListenToControls();
}

void SettingMenuPopUp::ListenToControls() {
    // Builds a handler for one bus key. Both lambdas are generic, so the same code serves the
    // sliders' values and the toggle's. The key is copied into the handler, which outlives this
    // call.
    const auto publishAs = [this](auto key) {
        return [this, key](auto value) {
            eventBus->Publish(key, value);
            ShowMarkers();
        };
    };
    soundSlider->onValueChanged.Add(this, publishAs(BusKeys::SetSFXVolume));
    musicSlider->onValueChanged.Add(this, publishAs(BusKeys::SetMusicVolume));
    vibrationToggle->onValueChanged.Add(this, publishAs(BusKeys::SetVibrationValue));
    English->onClick.Add(this, [this] { ChooseLanguage(Language::English); });
    Persian->onClick.Add(this, [this] { ChooseLanguage(Language::Persian); });
    RateUs->onClick.Add(this, [this] { eventBus->Publish(BusKeys::ShowRateUsButton); });
    leaveButton->onClick.Add(this, &SettingMenuPopUp::Leave);
}

void SettingMenuPopUp::ChooseLanguage(Language language) {
    // Must come before the two calls below, which are there to show the new language.
    localization->SetLanguage(language);
    ShowLanguage();
    screenManager->RefreshCurrentScreen();
}

void SettingMenuPopUp::ShowLanguage() {
    // The ticks follow the text direction: Persian is the right-to-left language, so exactly one
    // of the two is on.
    englishTick->SetActive(!localization->IsRTL());
    persianTick->SetActive(localization->IsRTL());
    // Set anew on each language change, because the word before the version number is translated.
    txtVesion->SetText(localization->Get("TEXT_VERSION") + ' ' + Shared<Device>().app.version);
}

void SettingMenuPopUp::ShowMarkers() {
    // The mute mark stands for a slider at zero: a volume of 0 shows it, 0.1 hides it.
    soundMute->SetActive(soundSlider->Value() <= 0);
    musicMute->SetActive(musicSlider->Value() <= 0);
    vibrationMute->SetActive(!vibrationToggle->IsOn());
}

void SettingMenuPopUp::Leave() {
    // Both events go out before `Close`, while the popup is still open.
    eventBus->Publish(BusKeys::CloseButton);
    eventBus->Publish(BusKeys::WindowClosed);
    Close();
}

}  // namespace pellowin
