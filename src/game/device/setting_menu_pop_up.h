#pragma once

#include "game/data/enums.h"
#include "game/frame/screens/popup.h"

namespace pellowin {

class Button;
class IEventBus;
class ILocalizationManager;
class IPlayerProfileManager;
class IScreenManager;
class SettingProfile;
class Slider;
class Text;
class Toggle;

/// The volumes, the vibration switch and the language. Each change takes effect at once, and all are saved when the
/// popup goes, however that comes about.
class SettingMenuPopUp final : public Popup {
public:
    std::string_view Name() const override { return "SettingMenuPopUp"; }
    void Fields(FieldList& fields) override;
    void Show(PopupCallback onDone, std::function<void()> onClosed, const PopupParameters& parameters) override;

private:
    void OnDestroy() override;

    void OnReady(IPlayerProfileManager& profileManager, IEventBus& bus, IScreenManager& screens,
                 ILocalizationManager& localizationManager);
    void ListenToControls();
    void ChooseLanguage(Language language);
    void ShowLanguage();
    void ShowMarkers();
    void Leave();

    Ref<Object> soundMute;
    Ref<Object> musicMute;
    Ref<Object> vibrationMute;
    Ref<Slider> soundSlider;
    Ref<Slider> musicSlider;
    Ref<Toggle> vibrationToggle;
    Ref<Button> leaveButton;
    Ref<Button> English;
    Ref<Button> Persian;
    Ref<Button> RateUs;
    Ref<Text> txtVesion;
    /// Shown on the button of the language in force.
    Ref<Object> englishTick;
    Ref<Object> persianTick;

    IEventBus* eventBus = nullptr;
    IScreenManager* screenManager = nullptr;
    ILocalizationManager* localization = nullptr;
    SettingProfile* settingProfile = nullptr;
};

}  // namespace pellowin
