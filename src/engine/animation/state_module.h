#pragma once

#include "core/type_registry.h"

namespace pellowin {

class Animator;

/// A piece of behaviour that designers put on a state of an `AnimatorController`. Each `Animator` has its own copies,
/// which keep their members from one visit of the state to the next.
class StateModule : public Reflected {
public:
    virtual void OnStateEnter(Animator&) {}
    /// On every update in the state, the one that entered it included.
    virtual void OnStateUpdate(Animator&) {}
    /// On a transition or `Animator::Play`, but not when the animator is rebound or deactivated.
    virtual void OnStateExit(Animator&) {}
};

}  // namespace pellowin
