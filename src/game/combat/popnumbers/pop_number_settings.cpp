/*
 * Lists the damage number settings by name for the field system and forces a number of them into
 * workable ranges. Each setting is added under its member's name, the inherited format ones first.
 * `Validate` corrects values in place without reporting it, and a second run on its own result
 * changes nothing.
 */
#include "game/combat/popnumbers/pop_number_settings.h"

#include <algorithm>

namespace pellowin {

void WorldBox::Fields(FieldList& fields) {
    fields.Add("center", center);
    fields.Add("size", size);
}

void PopNumberSettings::Fields(FieldList& fields) {
    fields.Add("formatMode", formatMode);
    fields.Add("compactThreshold", compactThreshold);
    fields.Add("showPlusForPositiveValues", showPlusForPositiveValues);
    fields.Add("capacity", capacity);
    fields.Add("prewarmOnEnable", prewarmOnEnable);
    fields.Add("lifetime", lifetime);
    fields.Add("glyphHeightPixels", glyphHeightPixels);
    fields.Add("risePixels", risePixels);
    fields.Add("horizontalDriftPixels", horizontalDriftPixels);
    fields.Add("startScale", startScale);
    fields.Add("peakScale", peakScale);
    fields.Add("popEndNormalized", popEndNormalized);
    fields.Add("settleEndNormalized", settleEndNormalized);
    fields.Add("fadeStartNormalized", fadeStartNormalized);
    fields.Add("useUnscaledTime", useUnscaledTime);
    fields.Add("normalColor", normalColor);
    fields.Add("criticalColor", criticalColor);
    fields.Add("criticalSizeMultiplier", criticalSizeMultiplier);
    fields.Add("glyphAspect", glyphAspect);
    fields.Add("atlasPaddingPixels", atlasPaddingPixels);
    fields.Add("maskIsInRedChannel", maskIsInRedChannel);
    fields.Add("cullOffscreenAtSpawn", cullOffscreenAtSpawn);
    fields.Add("viewportMargin", viewportMargin);
    fields.Add("maxDistanceFromCamera", maxDistanceFromCamera);
    fields.Add("boundsFollowCamera", boundsFollowCamera);
    fields.Add("cameraRelativeBoundsSize", cameraRelativeBoundsSize);
    fields.Add("fixedWorldBounds", fixedWorldBounds);
    fields.Add("logUnsupportedReason", logUnsupportedReason);
}

void PopNumberSettings::Validate() {
    capacity = Clamp(capacity, 16, 512);
    // `PackedNumber` writes magnitudes under 1000 in full whatever the threshold, so a lower one
    // would have no effect.
    compactThreshold = std::max(compactThreshold, 1000);
    // The shader's record holds 1 / life, so a life of zero must not get through.
    lifetime = std::max(lifetime, kShortestLifetime);
    risePixels = std::max(risePixels, 0.0f);
    horizontalDriftPixels = std::max(horizontalDriftPixels, 0.0f);
    // Settling has to end after the pop: with a pop end of 0.14, a settle end of 0.1 becomes 0.15.
    // The outer limits are applied last and have the final say.
    settleEndNormalized = Clamp(std::max(settleEndNormalized, popEndNormalized + 0.01f), 0.05f, 0.8f);
    fadeStartNormalized = Clamp(fadeStartNormalized, 0.1f, 0.95f);
    Vec3& bounds = cameraRelativeBoundsSize;
    // The pointers let one loop change the members themselves. For the critical multiplier, a
    // floor of 1 means that a critical hit never shrinks its number.
    for (float* value : {&glyphHeightPixels, &criticalSizeMultiplier, &bounds.x, &bounds.y, &bounds.z}) {
        *value = std::max(*value, 1.0f);
    }
}

}  // namespace pellowin
