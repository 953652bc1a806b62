/*
 * Gives a control its pressed and disabled looks. Pointer events set just the held flag; each
 * update eases the squash towards it, and the look is scaled from that squash.
 */
#include "engine/ui/controls/control.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"

namespace pellowin {
namespace {

constexpr Seconds kSquashTime = 0.07f;

}  // namespace

void Control::Fields(FieldList& fields) {
    fields.Add("interactable", interactable);
    fields.Add("pressScale", pressScale);
    fields.Add("disabledSaturation", disabledSaturation);
    fields.Add("hitMargin", hitMargin);
}

bool Control::IsUsable() const {
    return IsRunning() && interactable && CanvasGroup::AllowsInteraction(GetObject());
}

void Control::Adjust(Look& look) const {
    if (!interactable) look.saturation *= disabledSaturation;
    if (squash == 0) return;
    const float scale = Lerp(1.0f, pressScale, squash);
    const Vec2 center = LaidOutScreenRect().Center();
    // The offset keeps the centre in place: at 100 with scale 0.93 it is 7, and 7 + 93 is 100
    // again.
    look.distortion = look.distortion * Matrix::FromPose(center * (1 - scale), {}, Vec3::Uniform(scale));
}

void Control::OnUpdate() {
    // A frame of 0.035 real seconds covers half the way.
    squash = MoveTowards(squash, isHeld ? 1.0f : 0.0f, Time::RealDelta() / kSquashTime);
}

void Control::OnDisable() {
    // Otherwise a control disabled in mid-press would come back still squashed.
    isHeld = false;
    squash = 0;
}

}  // namespace pellowin
