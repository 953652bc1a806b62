#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/asset_ref.h"

namespace pellowin {

/// Runs an `AnimatorController` on its object: the states' clips on the rig below it, and their modules.
/// A parameter that the controller lacks reads 0 and ignores writes.
///
/// Fields: `controller`, `speed`, `updateMode`. Actions: `Play` and `SetTrigger`, each with a name.
class Animator final : public ClipPlayer {
public:
    void Fields(FieldList& fields) override;
    void Actions(ActionList& actions) override;

    float GetFloat(ParameterId id) const;
    bool GetBool(ParameterId id) const { return GetFloat(id) != 0; }
    void SetFloat(ParameterId id, float value);
    void SetBool(ParameterId id, bool value) { SetFloat(id, value ? 1 : 0); }
    /// It stays set until a transition that asks for it is taken.
    void SetTrigger(ParameterId id) { SetBool(id, true); }
    void ResetTrigger(ParameterId id) { SetBool(id, false); }

    /// Enters the state now, from its start, even when it is the current one. An unknown name is logged.
    void Play(std::string_view stateName, Seconds fade = 0);
    /// Empty before the first update.
    std::string_view StateName() const;
    /// The states that have a clip, in their order: each name with its clip.
    std::vector<std::pair<std::string_view, const AnimationClip*>> Clips();

    /// Clears the parameters and leaves the current state unannounced. The next update enters the first state.
    void Rebind();
    /// One update by hand, also on an inactive object. With no time, it only enters the state that is due.
    void Update(Seconds elapsed);

    /// Of the clips and the exit times.
    float speed = 1;

private:
    using Transition = AnimatorController::Transition;
    using Modules = std::vector<std::unique_ptr<StateModule>>;

    static constexpr int kNone = AnimatorController::kNone;

    void Advance(Seconds elapsed) override { Update(elapsed); }
    void Rewind() override { Rebind(); }

    /// False without a controller.
    bool Prepare();
    const Transition* DueTransition() const;
    bool IsDue(const Transition& transition) const;
    void Take(const Transition& transition);
    void Enter(int next, Seconds fade);
    void RunModules(int ofState, void (StateModule::*step)(Animator&));

    AssetRef<AnimatorController> controller;
    const AnimatorController* machine = nullptr;
    std::vector<float> values;
    /// By state; copied from the controller on the first visit.
    std::vector<Modules> modules;
    int state = kNone;
    /// In lengths of the state's clip.
    float stateTime = 0;
    /// Counts the changes of state, so that a walk through the modules notices that one of them made another.
    unsigned changeCount = 0;
};

}  // namespace pellowin
