/*
 * Runs a state machine whose states play clips and call modules. An update enters the first state
 * if there is none, takes at most one due transition, then moves on the time, the clip and the
 * modules. States are entered only through `Enter`, whether by a transition or by `Play`. Modules
 * may change the state from inside their calls, and `changeCount` makes the interrupted walk stop.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "core/log.h"
#include "engine/scene/scene.h"

namespace pellowin {

void Animator::Fields(FieldList& fields) {
    ClipPlayer::Fields(fields);
    fields.Add("controller", controller);
    fields.Add("speed", speed);
}

void Animator::Actions(ActionList& actions) {
    actions.Add("Play", [this](std::string_view name) { Play(name); });
    actions.Add("SetTrigger", [this](std::string_view name) { SetTrigger(name); });
}

// Sizes the values and module lists to the controller's own lists on first use, since both are
// addressed by its indices. Later calls keep that controller.
bool Animator::Prepare() {
    if (machine || !controller) return machine != nullptr;
    machine = controller.Get();
    values.resize(machine->parameters.size());
    modules.resize(machine->states.size());
    return true;
}

float Animator::GetFloat(ParameterId id) const {
    // Being const, this cannot prepare the machine, so before the first write, `Play` or update it
    // reads 0.
    const int index = machine ? machine->IndexOfParameter(id) : kNone;
    return index == kNone ? 0 : values[index];
}

void Animator::SetFloat(ParameterId id, float value) {
    const int index = Prepare() ? machine->IndexOfParameter(id) : kNone;
    if (index != kNone) values[index] = value;
}

void Animator::Play(std::string_view stateName, Seconds fade) {
    const int next = Prepare() ? machine->IndexOfState(stateName) : kNone;
    if (next == kNone) return Log::Error("{}: its animator has no state {}", GetObject().Path(), stateName);
    Enter(next, fade);
}

std::string_view Animator::StateName() const {
    return state == kNone ? std::string_view() : machine->states[state].name;
}

std::vector<std::pair<std::string_view, const AnimationClip*>> Animator::Clips() {
    std::vector<std::pair<std::string_view, const AnimationClip*>> clips;
    if (!Prepare()) return clips;
    for (const AnimatorController::State& each : machine->states) {
        if (each.clip) clips.emplace_back(each.name, each.clip);
    }
    return clips;
}

void Animator::Rebind() {
    std::ranges::fill(values, 0.0f);
    state = kNone;
    // Stops a walk through the modules if one of them asked for the rebind.
    ++changeCount;
    StartClip(nullptr);
}

void Animator::Update(Seconds elapsed) {
    if (!Prepare()) return;
    if (state == kNone) Enter(0, 0);
    if (const Transition* transition = DueTransition()) Take(*transition);
    // A module called by the steps above may have rebound the animator, leaving no state.
    if (state == kNone || elapsed <= 0) return;

    const AnimatorController::State& current = machine->states[state];
    const float pace = speed * current.speed;
    // Half a second at pace 1 in a 2 second clip adds 0.25. Without a clip the time counts in
    // seconds. It is not wrapped, so a loop goes past 1.
    stateTime += elapsed * pace / (current.clip ? current.clip->length : 1);
    AdvanceClip(elapsed, pace);
    RunModules(state, &StateModule::OnStateUpdate);
}

const Animator::Transition* Animator::DueTransition() const {
    if (state == kNone) return nullptr;
    for (const Transition& transition : machine->anyState) {
        // Without the first test, a condition that stays true would enter the same state again on
        // every update. A state's own transitions may lead back to it.
        if (transition.to != state && IsDue(transition)) return &transition;
    }
    for (const Transition& transition : machine->states[state].transitions) {
        if (IsDue(transition)) return &transition;
    }
    return nullptr;
}

bool Animator::IsDue(const Transition& transition) const {
    const auto holds = [this](const auto& condition) { return condition.HoldsFor(values[condition.parameter]); };
    // With no conditions, the exit time alone decides.
    return stateTime >= transition.exitTime && std::ranges::all_of(transition.conditions, holds);
}

void Animator::Take(const Transition& transition) {
    // Triggers are cleared before the state is entered, so one that a module sets during the
    // change survives.
    for (const AnimatorController::Condition& condition : transition.conditions) {
        const auto type = machine->parameters[condition.parameter].type;
        if (type == AnimatorController::ParameterType::Trigger) values[condition.parameter] = 0;
    }
    Enter(transition.to, transition.fade);
}

void Animator::Enter(int next, Seconds fade) {
    const unsigned change = ++changeCount;
    // `state` is emptied before the exit calls, so a module that enters another state from there
    // does not cause a second exit.
    RunModules(std::exchange(state, kNone), &StateModule::OnStateExit);
    // A change made by an exiting module wins, and this one is given up.
    if (changeCount != change) return;

    const AnimatorController::State& entered = machine->states[next];
    // Each animator gets its own copies, so modules can keep data without sharing it. On later
    // visits the list is full and nothing is copied.
    for (std::size_t i = modules[next].size(); i < entered.modules.size(); ++i) {
        modules[next].push_back(Shared<TypeRegistry>().Clone(*entered.modules[i]));
    }
    state = next;
    stateTime = 0;
    StartClip(entered.clip, fade);
    // Comes last because a module may change the state at once, which needs this one fully set up.
    RunModules(state, &StateModule::OnStateEnter);
}

void Animator::RunModules(int ofState, void (StateModule::*step)(Animator&)) {
    if (ofState == kNone) return;
    const unsigned change = changeCount;
    for (const auto& module : modules[ofState]) {
        // After a change of state the remaining modules of the old walk are skipped.
        if (changeCount == change) ((*module).*step)(*this);
    }
}

}  // namespace pellowin
