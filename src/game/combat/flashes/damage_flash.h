#pragma once

#include "game/combat/flashes/hit_flash.h"

namespace pellowin {

class Renderer;

/// The hit flash and the status tint of a character.
///
/// `renderers` lists objects, each standing for all the sprites on and below it: `renderers: [Model]`. Without any,
/// every sprite of its own object flashes.
class DamageFlash final : public HitFlash {
public:
    void Fields(FieldList& fields) override;

    /// Ignored during another flash, and while a tint is on.
    void Flash();
    /// Fades a tint in, which stays until `BackToNormal`.
    void FlashColor(Color color, float alpha);
    void BackToNormal();

private:
    void OnCreate() override;
    void Show(float flashAmount) override;

    void SetTint(Color color);

    std::vector<Ref<Object>> renderers;
    std::vector<Ref<Renderer>> sprites;
    Tween currentSequence;
    bool isEffect = false;
};

}  // namespace pellowin
