#pragma once

#include <span>
#include <vector>

#include "core/ref.h"
#include "core/vector.h"
#include "game/weapons/flame/flame_sheet.h"
#include "game/weapons/smooth_change.h"

namespace pellowin {

class Object;

/// One extra flame of a family: it grows when it is shown, and fades and is deactivated when it leaves.
/// Only one that `IsAssigned` may be asked to do anything.
class LoopDistanceObject {
public:
    void Fields(FieldList& fields);
    void Validate();

    bool IsAssigned() const { return static_cast<bool>(root); }
    /// All those below its root, inactive ones too.
    std::span<const Ref<Renderer>> Renderers();

    /// Invisible, still and inactive.
    void Reset(const FlameSheet& sheet);
    void ActivateLoopDistanceObject(const FlameSheet& sheet);
    void StartFadeOutFlameObject(const FlameSheet& sheet, bool immediate, Seconds fadeOutTime);
    void TickOneConfiguredFlameObject(const FlameSheet& sheet, Seconds elapsed);

    /// The length factor that it follows while it is shown, if `useLiveZScale` is on.
    float liveZScale = 1;

private:
    Object& Scaled() const { return childToScale ? *childToScale : *root; }
    void SetFade(const FlameSheet& sheet, float fade);
    void StartScale(Vec3 from, Vec3 to, Seconds duration);
    void ApplyLiveZScaleToRageSuperFlame(Seconds elapsed);
    void Deactivate();

    std::string label = "Loop Distance Object";
    Ref<Object> root;
    Ref<Object> childToScale;
    Vec3 startScale;
    Vec3 activeScale{1, 1, 1};
    Seconds scaleTime = 0.25f;
    bool scaleToEndWhenFadingOut = true;
    Vec3 endScale{1, 1, 1};
    /// 0 means the family's fade-out time.
    Seconds endScaleTime = 0;
    bool scaleFromCurrent = false;
    bool useLiveZScale = false;
    Seconds liveZScaleSmoothTime = 0.08f;

    float liveZScaleVelocity = 0;
    float currentFade = 1;
    SmoothChange<float> fading;
    SmoothChange<Vec3> scaling;
    /// It is leaving.
    bool deactivateWhenFadeAndScaleComplete = false;
    Ref<Object> cachedRoot;
    std::vector<Ref<Renderer>> cachedRenderers;
};

}  // namespace pellowin
