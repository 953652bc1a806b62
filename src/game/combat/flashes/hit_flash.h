#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace pellowin {

/// What the two hit flashes share: the timing, and the flash itself.
class HitFlash : public Component {
public:
    void Fields(FieldList& fields) override;

protected:
    static constexpr float kPeakAmount = 0.6f;

    /// Up, down, and a pause during which `isFlashing` stays set.
    Tween PlayHitFlash();
    Tween FadeTo(float target, Seconds duration);
    void SetAmount(float value);

    Seconds flashIn = 0.1f;
    Seconds flashOut = 0.1f;
    bool isFlashing = false;

private:
    virtual void Show(float flashAmount) = 0;

    Seconds flashCooldown = 0.2f;
    float amount = 0;
};

}  // namespace pellowin
