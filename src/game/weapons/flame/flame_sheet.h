#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "game/weapons/flame/frame_range.h"

namespace pellowin {

class Renderer;

/// The grid of frames that the flame shader draws from, and how a renderer is told about it.
struct FlameSheet {
    static constexpr std::string_view kDefaultFadeProperty = "_ObjectFade";

    void Fields(FieldList& fields);
    void Validate();

    void ApplySheetSettings(Renderer& renderer) const;
    void WriteFade(Renderer& renderer, float fade) const;
    static void WriteFrame(Renderer& renderer, FlamePart part, int frame);

    /// Without one, each renderer keeps its own picture.
    Sprite flameSpriteSheet;
    int flameColumns = 8;
    int flameRows = 10;
    /// Serves the main flame and both families.
    std::string rageSuperFlameFadeShaderProperty{kDefaultFadeProperty};
};

}  // namespace pellowin
