#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/animation/state_module.h"

namespace pellowin {

/// The name of an animator's parameter, as its hash. A constant one is hashed by the compiler.
struct ParameterId {
    constexpr ParameterId() = default;
    constexpr ParameterId(std::string_view name) : hash(HashName(name)) {}
    constexpr ParameterId(const char* name) : hash(HashName(name)) {}
    bool operator==(const ParameterId&) const = default;

    std::int32_t hash = 0;
};

/// A state machine, which any number of `Animator`s run:
///
///     type: AnimatorController
///     parameters: {HP: Float, Grounded: Bool, Hit: Trigger, Combo: Int}
///     anyState: [{to: Die, when: HP < 0}]
///     states:
///       Walk:                                  # the first state is the start
///         clip: Clips/Hero/Walk                # optional, as is `speed`
///         modules: {SimpleMoveModule: {dir: 1}}  # a second of one type is `SimpleMoveModule#2`
///         transitions: [{to: Hurt, when: Hit and not Grounded, fade: 0.1}]
///       Hurt: {clip: Clips/Hero/Hurt, transitions: [{to: Walk, exitTime: 1}]}
///
/// Each update takes the first transition that is due, those of `anyState` first; these never lead a state to itself.
/// `exitTime` is the least time in the state, in lengths of its clip (in seconds when it has none).
class AnimatorController final : public Asset {
public:
    enum class ParameterType { Float, Int, Bool, Trigger };
    enum class Comparison { Less, LessOrEqual, Greater, GreaterOrEqual, Equal, NotEqual };

    struct Parameter {
        ParameterId id;
        ParameterType type;
    };

    struct Condition {
        bool HoldsFor(float actual) const;

        int parameter = 0;
        Comparison comparison = Comparison::NotEqual;
        float value = 0;
    };

    struct Transition {
        int to = 0;
        std::vector<Condition> conditions;
        float exitTime = 0;
        Seconds fade = 0;
    };

    struct State {
        std::string name;
        const AnimationClip* clip = nullptr;
        float speed = 1;
        std::vector<std::unique_ptr<StateModule>> modules;
        std::vector<Transition> transitions;
    };

    static constexpr int kNone = -1;

    void Fields(FieldList& fields) override;
    void Validate() override;

    int IndexOfParameter(ParameterId id) const {
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            if (parameters[i].id == id) return static_cast<int>(i);
        }
        return kNone;
    }
    int IndexOfState(std::string_view name) const;

    std::vector<Parameter> parameters;
    std::vector<Transition> anyState;
    std::vector<State> states;

private:
    /// A part of the file that can only be read once all its names are known.
    struct Deferred : DataNode {
        void Read(const DataNode& node, FieldReader&) { DataNode::operator=(node); }
    };

    void ReadState(State& state, const DataNode& node) const;
    std::vector<Transition> ReadTransitions(const DataNode& list) const;
    Condition ReadCondition(std::string_view text, const DataNode& place) const;

    Deferred writtenParameters;
    Deferred writtenAnyState;
    Deferred writtenStates;
};

}  // namespace pellowin
