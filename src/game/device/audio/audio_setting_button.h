#pragma once

#include "engine/scene/component.h"

namespace pellowin {

class Button;
class IScreenManager;

/// Opens the settings popup from a button.
class AudioSettingButton final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void OnReady(IScreenManager& screens);

    Ref<Button> settingButton;
};

}  // namespace pellowin
