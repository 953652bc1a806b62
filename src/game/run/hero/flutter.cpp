/*
 * Advances a wrapping phase by elapsed time and passes it to the sprite's material, so the ripple
 * keeps its pace at any frame rate.
 */
#include "game/run/hero/flutter.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

namespace pellowin {

void Flutter::Fields(FieldList& fields) {
    fields.Add("wavesPerSecond", wavesPerSecond);
}

void Flutter::OnUpdate() {
    phase = Repeat(phase + wavesPerSecond * Time::Delta(), 1);
    GetObject().Require<SpriteRenderer>().material.SetFloat("_Phase", phase);
}

}  // namespace pellowin
