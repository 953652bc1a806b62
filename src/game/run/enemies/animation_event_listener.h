#pragma once

#include "engine/scene/component.h"
#include "engine/scene/designer_event.h"

namespace pellowin {

struct AnimationEventData {
    std::string eventName;
    DesignerEvent OnCall;

    void Fields(FieldList& fields);
};

/// Lets each rig decide what an event of a shared clip means: `{at: 0.4, call: Invoke, with: Stomp}`.
class AnimationEventListener final : public Component {
public:
    void Fields(FieldList& fields) override { fields.Add("Events", Events); }
    void Actions(ActionList& actions) override;

    /// The first event of that name, in any letter case, if there is one.
    void Invoke(std::string_view eventName) const;

private:
    std::vector<AnimationEventData> Events;
};

}  // namespace pellowin
