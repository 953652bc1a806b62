#pragma once

#include "engine/animation/state_module.h"

namespace pellowin {

class Collider;

/// On entering its state, makes the first collider of the animated object a trigger, or solid again.
class SetTriggerModule final : public StateModule {
public:
    void Fields(FieldList& fields) override { fields.Add("SetTriggerOnEnter", SetTriggerOnEnter); }
    void OnStateEnter(Animator& animator) override;

private:
    bool SetTriggerOnEnter = false;
    Ref<Collider> collider;
};

}  // namespace pellowin
