#pragma once

#include "engine/scene/component.h"

namespace pellowin {

class IEventBus;
class IPlayerProfileManager;
class SettingProfile;
class Slider;
class Toggle;

/// The volume sliders and the vibration switch of a popup. Each change takes effect at once, and the settings are saved
/// when the popup goes, however that comes about.
class SettingControls final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnReady(IPlayerProfileManager& profileManager, IEventBus& eventBus);
    void ShowMarkers();

    Ref<Object> soundMute;
    Ref<Object> musicMute;
    Ref<Object> vibrationMute;
    Ref<Slider> soundSlider;
    Ref<Slider> musicSlider;
    Ref<Toggle> vibrationToggle;
    SettingProfile* settingProfile = nullptr;
};

}  // namespace pellowin
