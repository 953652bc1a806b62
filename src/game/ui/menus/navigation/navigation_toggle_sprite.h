#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace pellowin {

class Image;
class IVibrationManager;
class Toggle;

/// The face of a footer tab, and the tick that is felt when it goes on.
class NavigationToggleSprite final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    /// The footer also switches tabs without notice, so the face follows the state and not the event.
    void OnFrameEnd() override;
    void OnDisable() override;
    void Vibrate(bool isOn);

    Ref<Toggle> toggle;
    Ref<Image> targetImage;
    Sprite selectedSprite;
    Sprite unselectedSprite;
    IVibrationManager* vibrationManager = nullptr;
};

}  // namespace pellowin
