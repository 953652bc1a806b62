/*
 * Drives one flash amount and colour across the sprites gathered on creation, for both short hit
 * flashes and lasting tints. A tint replaces whatever is running; isEffect then blocks hit flashes
 * until BackToNormal has faded out.
 */
#include "game/combat/flashes/damage_flash.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

namespace pellowin {

void DamageFlash::Fields(FieldList& fields) {
    HitFlash::Fields(fields);
    fields.Add("renderers", renderers);
}

void DamageFlash::Flash() {
    if (!isEffect && !isFlashing) currentSequence = PlayHitFlash();
}

void DamageFlash::FlashColor(Color color, float alpha) {
    currentSequence.Kill();
    isFlashing = isEffect = true;
    SetTint(color);
    // Only isFlashing ends here. isEffect stays set, so Flash remains blocked while the tint is
    // held.
    currentSequence = FadeTo(alpha, flashIn).OnComplete([this] { isFlashing = false; });
}

void DamageFlash::BackToNormal() {
    currentSequence.Kill();
    isFlashing = true;
    currentSequence = FadeTo(0, flashOut).OnComplete([this] {
        // The colour is reset only once the amount is 0; earlier, the fading tint would jump to
        // white.
        SetTint(kWhite);
        isFlashing = isEffect = false;
    });
}

void DamageFlash::OnCreate() {
    if (renderers.empty()) renderers.emplace_back(&GetObject());
    for (const Ref<Object>& root : renderers) {
        if (!root) continue;
        for (auto* sprite : root->GetAllInChildren<SpriteRenderer>(Search::IncludeInactive))
            sprites.emplace_back(sprite);
    }
}

void DamageFlash::Show(float flashAmount) {
    for (const Ref<Renderer>& sprite : sprites) {
        if (sprite) sprite->material.flashAmount = flashAmount;
    }
}

void DamageFlash::SetTint(Color color) {
    for (const Ref<Renderer>& sprite : sprites) {
        if (sprite) sprite->material.flashColor = color;
    }
}

}  // namespace pellowin
