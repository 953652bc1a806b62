#pragma once

#include "engine/scene/component.h"
#include "engine/ui/input/pointer_handlers.h"

namespace pellowin {

class IVibrationManager;

/// The feel of a press: its target shrinks while it is held, and the device gives a light tap.
class ClickSizeHandler final : public Component, public IPointerPressHandler {
public:
    void Fields(FieldList& fields) override;

    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override { ResetScale(); }

private:
    void OnCreate() override;
    void OnEnable() override { StartRoutine(ResetScaleNextFrame()); }

    Routine ResetScaleNextFrame();
    void ResetScale();

    float clickScale = 0.9f;
    /// Its own object when empty.
    Ref<Object> targetTransform;
    bool DisableVibrate = false;
    /// Zero takes the target's scale at creation.
    Vec3 originalScale;

    IVibrationManager* vibrationManager = nullptr;
};

}  // namespace pellowin
