/*
 * Runs a settings popup for language, rating and version. `Show` opens the popup and asks the
 * bootstrapper for the services; `OnReady` keeps them, draws the current language and connects the
 * buttons. The button handlers use the stored pointers, so they are connected after those are set.
 */
#include "game/device/settings/setting_menu_pop_up.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/contracts/i_localization_manager.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"
#include "game/frame/screens/i_screen_manager.h"
#include "platform/device.h"

namespace pellowin {

void SettingMenuPopUp::Fields(FieldList& fields) {
    fields.Add("leaveButton", leaveButton).Required();
    fields.Add("English", English).Required();
    fields.Add("Persian", Persian).Required();
    fields.Add("RateUs", RateUs).Required();
    fields.Add("txtVesion", txtVesion).Required();
    fields.Add("englishTick", englishTick).Required();
    fields.Add("persianTick", persianTick).Required();
}

void SettingMenuPopUp::Show(PopupCallback onDone, std::function<void()> onClosed, const PopupParameters& parameters) {
    // The base class takes both callbacks before `OnReady` is registered, so the popup is set up
    // by the time the services reach it.
    Popup::Show(std::move(onDone), std::move(onClosed), parameters);
    Bootstrapper::OnReadyAddListener(this, &SettingMenuPopUp::OnReady);
}

void SettingMenuPopUp::OnReady(IEventBus& bus, IScreenManager& screens, ILocalizationManager& localizationManager) {
    eventBus = &bus;
    screenManager = &screens;
    localization = &localizationManager;

    ShowLanguage();
    ListenToControls();
}

void SettingMenuPopUp::ListenToControls() {
    English->onClick.Add(this, [this] { ChooseLanguage(Language::English); });
    Persian->onClick.Add(this, [this] { ChooseLanguage(Language::Persian); });
    RateUs->onClick.Add(this, [this] { eventBus->Publish(BusKeys::ShowRateUsButton); });
    leaveButton->onClick.Add(this, &SettingMenuPopUp::Leave);
}

void SettingMenuPopUp::ChooseLanguage(Language language) {
    // The language changes first, since `ShowLanguage` reads the direction and the version label
    // back from the manager.
    localization->SetLanguage(language);
    ShowLanguage();
    screenManager->RefreshCurrentScreen();
}

void SettingMenuPopUp::ShowLanguage() {
    // With Persian in force `IsRTL` is true, so the English tick goes off and the Persian one on.
    englishTick->SetActive(!localization->IsRTL());
    persianTick->SetActive(localization->IsRTL());
    txtVesion->SetText(localization->Get("TEXT_VERSION") + ' ' + Shared<Device>().app.version);
}

void SettingMenuPopUp::Leave() {
    // Listeners hear of the button and of the closing before `Close` runs.
    eventBus->Publish(BusKeys::CloseButton);
    eventBus->Publish(BusKeys::WindowClosed);
    Close();
}

}  // namespace pellowin
