/*
 * Tells a renderer's material about the flame grid, the current frame and the fade through float
 * properties, with the grid written apart from the frame, so a change to columns or rows reaches a
 * renderer only through another ApplySheetSettings.
 */
#include "game/weapons/flame/flame_sheet.h"

#include "engine/render/renderer.h"

namespace pellowin {

void FlameSheet::Fields(FieldList& fields) {
    fields.Add("flameSpriteSheet", flameSpriteSheet);
    fields.Add("flameColumns", flameColumns);
    fields.Add("flameRows", flameRows);
    fields.Add("rageSuperFlameFadeShaderProperty", rageSuperFlameFadeShaderProperty);
}

// Keeps at least one column and one row, so 0 or a negative count becomes 1, and gives WriteFade a
// property name when the field is left empty.
void FlameSheet::Validate() {
    flameColumns = std::max(flameColumns, 1);
    flameRows = std::max(flameRows, 1);
    if (rageSuperFlameFadeShaderProperty.empty()) rageSuperFlameFadeShaderProperty = kDefaultFadeProperty;
}

void FlameSheet::ApplySheetSettings(Renderer& renderer) const {
    if (flameSpriteSheet) renderer.material.texture = flameSpriteSheet;
    renderer.material.SetFloat("_FlameColumns", static_cast<float>(flameColumns));
    renderer.material.SetFloat("_FlameRows", static_cast<float>(flameRows));
}

void FlameSheet::WriteFade(Renderer& renderer, float fade) const {
    renderer.material.SetFloat(rageSuperFlameFadeShaderProperty, fade);
}

void FlameSheet::WriteFrame(Renderer& renderer, FlamePart part, int frame) {
    renderer.material.SetFloat("_CurrentFrame", static_cast<float>(frame));
    renderer.material.SetFloat("_Phase", static_cast<float>(part));
}

}  // namespace pellowin
