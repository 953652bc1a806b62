#pragma once

#include "core/rotation.h"
#include "engine/animation/animation_clip.h"

namespace pellowin {

class Object;

/// The objects and fields that clips move below one object, with the rest pose in which each was first found.
/// Names are looked up once a clip; posing is then arithmetic over a flat list of numbers.
class Rig {
public:
    /// Finds what the clip moves, unless that is known already.
    void Bind(Object& root, const AnimationClip& clip);
    /// Keeps the pose last shown, to fade from.
    void HoldPose() { held = values; }
    /// Shows a bound clip at that time, blended over the held pose by `weight`. What it does not move is at rest; with
    /// no clip, everything is.
    void Pose(const AnimationClip* clip, Seconds time, float weight);

private:
    static constexpr int kUnbound = -1;

    struct Bone {
        Ref<Object> object;
        /// Where its six pose channels begin in `values`.
        int firstValue = 0;
        Vec3 position;
        Rotation rotation;
        Vec3 scale;
        // What no clip moves is left to others, such as a tween.
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };

    struct Number {
        Owner owner;
        float* field = nullptr;
        int value = 0;
    };

    struct Switch {
        Owner owner;
        /// One of the two is set.
        Object* object = nullptr;
        Field field;
        StepTrack::Value rest;
        StepTrack::Value wanted;
    };

    /// For each track of a clip, its index in `values` or `switches`.
    struct Binding {
        const AnimationClip* clip = nullptr;
        std::vector<int> curves;
        std::vector<int> steps;
    };

    const Binding* BindingOf(const AnimationClip* clip) const;
    int BindBone(Object& object, TrackTarget::Channel channel);
    int BindNumber(Object& object, const TrackTarget& target);
    int BindSwitch(Object& object, const TrackTarget& target);
    int AddValues(std::initializer_list<float> restValues);
    void Sample(const Binding& binding, Seconds time);
    void Show(const Bone& bone) const;
    static void Show(const Switch& toggle);

    std::vector<Binding> bindings;
    std::vector<Bone> bones;
    std::vector<Number> numbers;
    std::vector<Switch> switches;
    std::vector<float> rest;
    std::vector<float> values;
    std::vector<float> held;
};

/// A descendant by name or path, or `root` itself for "." or no name. Null when there is none.
Object* FindInRig(Object& root, std::string_view name);

}  // namespace pellowin
