#pragma once

#include "game/combat/flashes/hit_flash.h"

namespace pellowin {

class SpriteRenderer;

/// The hit flash of one sprite, `sr` or else its own, and the glow of a weapon's part while its ability runs.
/// Whichever of the two is running keeps the other from starting.
class SpriteDamageFlash final : public HitFlash {
public:
    void Fields(FieldList& fields) override;

    void Flash();
    /// Pulses for that much real time.
    void Flash(Seconds duration);

private:
    void OnCreate() override;
    void Show(float flashAmount) override;

    Routine Glow(Seconds duration);

    Ref<SpriteRenderer> sr;
};

}  // namespace pellowin
