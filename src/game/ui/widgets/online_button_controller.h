#pragma once

#include "engine/scene/component.h"

namespace pellowin {

class Button;

/// Keeps a button usable only while the device has a network, and shows `offlineSprite` while it has none.
class OnlineButtonController final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnStart() override { Check(); }
    void OnUpdate() override;

    void Check();

    Ref<Button> targetButton;
    Ref<Object> offlineSprite;
    bool checkContinuously = true;
    Seconds checkInterval = 1;

    Seconds timer = 0;
};

}  // namespace pellowin
