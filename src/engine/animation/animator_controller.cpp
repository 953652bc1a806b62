/*
 * Turns the written form of a state machine into indices, so that following it needs no search by
 * name. Fields only stores the three written parts. Validate then resolves them in a fixed order:
 * the parameters, the names of the states, the body of each state, and last the transitions from
 * any state. The order matters because ReadCondition looks up parameters and ReadTransitions looks
 * up states.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include "engine/assets/assets.h"

namespace pellowin {
namespace {

/// In the order of `AnimatorController::Comparison`.
constexpr std::array<std::string_view, 6> kComparisonSigns{"<", "<=", ">", ">=", "==", "!="};
// The spaces belong to the separator, so a parameter such as Landed is not cut in two.
constexpr std::string_view kAnd = " and ";

// What stands before the first # names the type, so the keys SimpleMoveModule and
// SimpleMoveModule#2 both create a SimpleMoveModule.
std::unique_ptr<StateModule> ReadModule(const DataNode& node) {
    auto module = Shared<TypeRegistry>().Create<StateModule>(Split(node.key, '#').front());
    if (!module) node.Fail("expected the name of a state module, found " + node.key);
    ReadTypedFields(*module, node);
    return module;
}

}  // namespace

bool AnimatorController::Condition::HoldsFor(float actual) const {
    switch (comparison) {
        case Comparison::Less: return actual < value;
        case Comparison::LessOrEqual: return actual <= value;
        case Comparison::Greater: return actual > value;
        case Comparison::GreaterOrEqual: return actual >= value;
        case Comparison::Equal: return actual == value;
        case Comparison::NotEqual: return actual != value;
    }
    return false;
}

void AnimatorController::Fields(FieldList& fields) {
    fields.Add("parameters", writtenParameters);
    fields.Add("anyState", writtenAnyState);
    fields.Add("states", writtenStates).Required();
}

void AnimatorController::Validate() {
    for (const DataNode& member : writtenParameters.Members()) {
        parameters.push_back({ParameterId(member.key), ReadAs<ParameterType>(member)});
    }
    // All names go in before any body is read, so a transition may lead to a state that is written
    // further down.
    for (const DataNode& member : writtenStates.Members()) states.push_back({member.key});
    if (states.empty()) writtenStates.Expected("at least one state");
    // Relies on Members having given the children in order, one state for each, so that i means
    // the same in both lists.
    for (std::size_t i = 0; i < states.size(); ++i) ReadState(states[i], writtenStates.children[i]);
    anyState = ReadTransitions(writtenAnyState);
    writtenParameters = writtenAnyState = writtenStates = {};
}

int AnimatorController::IndexOfState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? kNone : static_cast<int>(found - states.begin());
}

void AnimatorController::ReadState(State& state, const DataNode& node) const {
    AssetRef<AnimationClip> clip;
    Deferred modules;
    Deferred transitions;
    FieldList fields;
    fields.Add("clip", clip);
    fields.Add("speed", state.speed);
    fields.Add("modules", modules);
    fields.Add("transitions", transitions);
    FieldReader reader;
    fields.Read(node, reader);

    state.clip = clip.Get();
    for (const DataNode& module : modules.Members()) state.modules.push_back(ReadModule(module));
    state.transitions = ReadTransitions(transitions);
}

std::vector<AnimatorController::Transition> AnimatorController::ReadTransitions(const DataNode& list) const {
    std::vector<Transition> transitions;
    for (const DataNode& node : list.Items()) {
        Transition& transition = transitions.emplace_back();
        std::string to;
        std::string when;
        FieldList fields;
        fields.Add("to", to).Required();
        fields.Add("when", when);
        fields.Add("exitTime", transition.exitTime);
        fields.Add("fade", transition.fade);
        FieldReader reader;
        fields.Read(node, reader);

        transition.to = IndexOfState(to);
        if (transition.to == kNone) node.Find("to")->Expected("the name of a state");
        // "Hit and not Grounded" gives Hit, then not Grounded. Once no separator is left, end is
        // npos: substr takes all the rest and left becomes empty, which ends the loop. An empty
        // text adds no condition.
        for (std::string_view left = when; !left.empty();) {
            const std::size_t end = left.find(kAnd);
            transition.conditions.push_back(ReadCondition(left.substr(0, end), *node.Find("when")));
            left = end == left.npos ? "" : left.substr(end + kAnd.size());
        }
    }
    return transitions;
}

// Accepts three forms. Hit alone means Hit != 0, not Hit means Hit == 0, and Combo >= 2 is split
// into three words. Whatever else is written is reported through Expected, which must not return:
// the lines after it use the index and the number as found.
AnimatorController::Condition AnimatorController::ReadCondition(std::string_view text, const DataNode& place) const {
    const std::vector<std::string_view> words = Split(Trim(text), ' ');
    const bool isNegated = words.size() == 2 && words[0] == "not";
    const int parameter = IndexOfParameter(words[isNegated ? 1 : 0]);
    if (parameter == kNone) place.Expected("a condition on one of the parameters");
    if (words.size() == 1 || isNegated) return {parameter, isNegated ? Comparison::Equal : Comparison::NotEqual, 0};

    const auto sign = std::ranges::find(kComparisonSigns, words[1]);
    const std::optional<float> value = words.size() == 3 ? ParseNumber<float>(words[2]) : std::nullopt;
    if (sign == kComparisonSigns.end() || !value) place.Expected("a condition like \"HP < 0\"");
    // The sign's place in the list is the comparison itself: >= stands at 3, which is
    // GreaterOrEqual.
    return {parameter, static_cast<Comparison>(sign - kComparisonSigns.begin()), *value};
}

}  // namespace pellowin
