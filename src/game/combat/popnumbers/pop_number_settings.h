#pragma once

#include "core/fields.h"
#include "game/combat/popnumbers/packed_number.h"

namespace pellowin {

struct WorldBox {
    void Fields(FieldList& fields);

    Vec3 center;
    Vec3 size = Vec3::Uniform(250);
};

/// How damage numbers look and move. `Fields` adds each member, and those of `PopNumberFormat`, under its own name.
struct PopNumberSettings : PopNumberFormat {
    static constexpr Seconds kShortestLifetime = 0.05f;

    void Fields(FieldList& fields);
    /// Brings each value into its range.
    void Validate();

    int capacity = 128;           ///< Numbers in the ring.
    bool prewarmOnEnable = true;  ///< Draws once at the start, so that the first hit builds no shader.
    Seconds lifetime = 0.8f;
    float glyphHeightPixels = 42;
    float risePixels = 82;
    float horizontalDriftPixels = 20;  ///< The most, to either side.
    float startScale = 0.45f;
    float peakScale = 1.2f;
    float popEndNormalized = 0.14f;  ///< This and the next two are shares of the life.
    float settleEndNormalized = 0.3f;
    float fadeStartNormalized = 0.62f;
    bool useUnscaledTime = false;
    Color normalColor = kWhite;
    Color criticalColor{1, 0.22f, 0.04f, 1};
    float criticalSizeMultiplier = 1.25f;
    float glyphAspect = 0.62f;     ///< Width over height.
    float atlasPaddingPixels = 2;  ///< Round each cell.
    bool maskIsInRedChannel = false;
    bool cullOffscreenAtSpawn = true;
    float viewportMargin = 0.1f;      ///< In viewport units.
    float maxDistanceFromCamera = 0;  ///< 0 or less sets no limit.
    bool boundsFollowCamera = true;
    Vec3 cameraRelativeBoundsSize = Vec3::Uniform(250);
    WorldBox fixedWorldBounds;
    bool logUnsupportedReason = true;
};

}  // namespace pellowin
