#pragma once

#include "core/signal.h"
#include "engine/ui/input/pointer_handlers.h"
#include "engine/ui/widget.h"

namespace pellowin {

/// Something the player operates. Its whole rectangle takes the pointer, and `hitMargin` units around it.
///
/// While held it is drawn squashed to `pressScale`; while not `interactable`, with `disabledSaturation`.
class Control : public Widget, public IPointerPressHandler {
public:
    void Fields(FieldList& fields) override;

    /// Its own switch.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// It is running and interactable, and so are the groups above it.
    bool IsUsable() const;
    bool IsHeld() const { return isHeld; }

    void Adjust(Look& look) const override;
    bool CatchesPointer() const override { return true; }
    float HitMargin() const override { return hitMargin; }
    void OnPointerDown(const Pointer&) override { isHeld = IsUsable(); }
    void OnPointerUp(const Pointer&) override { isHeld = false; }

protected:
    explicit Control(float pressScale) : pressScale(pressScale) {}

    void OnUpdate() override;
    void OnDisable() override;

private:
    bool interactable = true;
    float pressScale;
    float disabledSaturation = 0;
    float hitMargin = 0;

    bool isHeld = false;
    /// From 0 at rest to 1 fully pressed.
    float squash = 0;
};

/// What all controls of the scene report. Reach it as `Shared<ControlEvents>()`.
struct ControlEvents {
    /// The player tapped a button or a toggle. Raised before the control's own listeners.
    Signal<Control&> OnTapped;
};

}  // namespace pellowin
