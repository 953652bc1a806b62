#pragma once

#include "game/data/enums.h"
#include "game/frame/screens/popup.h"

namespace pellowin {

class Button;
class IEventBus;
class ILocalizationManager;
class IScreenManager;
class Text;

/// The language, the way to rate the game, and its version. The template adds `SettingControls`.
class SettingMenuPopUp final : public Popup {
public:
    std::string_view Name() const override { return "SettingMenuPopUp"; }
    void Fields(FieldList& fields) override;
    void Show(PopupCallback onDone, std::function<void()> onClosed, const PopupParameters& parameters) override;

private:
    void OnReady(IEventBus& bus, IScreenManager& screens, ILocalizationManager& localizationManager);
    void ListenToControls();
    void ChooseLanguage(Language language);
    void ShowLanguage();
    void Leave();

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
};

}  // namespace pellowin
