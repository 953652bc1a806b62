/*
 * Finds whether groups allow interaction with an object, and applies a group's settings to a look.
 */
#include "engine/ui/canvas_group.h"

namespace pellowin {

bool CanvasGroup::AllowsInteraction(const Object& object) {
    const CanvasGroup* group = object.Get<CanvasGroup>();
    // A disabled group is passed over, and the walk goes on upwards.
    if (group && group->IsEnabled() && !group->interactable) return false;
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

void CanvasGroup::Fields(FieldList& fields) {
    fields.Add("alpha", alpha);
    fields.Add("interactable", interactable);
    fields.Add("blocksRaycasts", blocksRaycasts);
    fields.Add("hole", hole);
}

void CanvasGroup::Adjust(Look& look) const {
    // Multiplies what is already there: 0.5 on 0.5 leaves 0.25.
    look.alpha *= alpha;
    look.catchesPointer = look.catchesPointer && blocksRaycasts;
    if (hole) look.pointerHole = hole->ScreenRect();
}

}  // namespace pellowin
