/*
 * Moves objects and fields to where a clip has them at a given time. Bind turns each track into an
 * index once, into values for a curve and into switches for a step track. Pose then starts from
 * rest, lets Sample overwrite what the clip moves, blends the numbers over the held pose and
 * writes the result out. The lists rest, values and held run parallel and grow together in
 * AddValues, so one index fits all three. A target that several clips move has a single entry,
 * which is how it returns to rest under a clip that leaves it alone.
 */
#include "engine/animation/rig.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace pellowin {
namespace {

using Channel = TrackTarget::Channel;

/// With the component that holds it.
std::optional<std::pair<Owner, Field>> FindField(Object& object, std::string_view path) {
    // In the order of the components; the first that has such a field is taken, even if a later
    // one has it too.
    for (const auto& component : object.Components()) {
        if (const auto field = FindAnimatedField(*component, path)) return {{component.get(), *field}};
    }
    return std::nullopt;
}

}  // namespace

Object* FindInRig(Object& root, std::string_view name) {
    if (name.empty() || name == ".") return &root;
    return name.find('/') == name.npos ? root.FindDescendant(name) : root.FindChild(name);
}

void Rig::Bind(Object& root, const AnimationClip& clip) {
    if (BindingOf(&clip)) return;
    Binding& binding = bindings.emplace_back(&clip);
    for (const auto& [target, curve] : clip.tracks.curves) {
        Object* object = FindInRig(root, target.object);
        const bool isField = target.channel == Channel::Field;
        // A track without a target still gets an entry, because Sample matches tracks and indices
        // by their position.
        binding.curves.push_back(!object   ? kUnbound
                                 : isField ? BindNumber(*object, target)
                                           : BindBone(*object, target.channel));
    }
    for (const StepTrack& track : clip.tracks.steps) {
        Object* object = FindInRig(root, track.target.object);
        binding.steps.push_back(object ? BindSwitch(*object, track.target) : kUnbound);
    }
}

const Rig::Binding* Rig::BindingOf(const AnimationClip* clip) const {
    const auto found = std::ranges::find(bindings, clip, &Binding::clip);
    return found == bindings.end() ? nullptr : &*found;
}

int Rig::BindBone(Object& object, Channel channel) {
    // An object that another clip has bound keeps its entry and rest pose. Reading the pose again
    // could take one that the clip has moved for rest.
    auto bone = std::ranges::find(bones, Ref<Object>(&object), &Bone::object);
    if (bone == bones.end()) {
        // These values are changes to the rest pose, not poses: 0 for what Show adds or turns by,
        // 1 for what it multiplies by.
        bone = bones.insert(bone, {&object, AddValues({0, 0, 0, 0, 1, 1}), object.LocalPosition(),
                                   object.LocalRotation(), object.LocalScale()});
    }
    (channel < Channel::Angle ? bone->moves : channel == Channel::Angle ? bone->turns : bone->scales) = true;
    return bone->firstValue + static_cast<int>(channel);
}

int Rig::BindNumber(Object& object, const TrackTarget& target) {
    const auto found = FindField(object, target.field);
    if (!found) return kUnbound;
    float* field = NumberOf(found->second, target.element);
    // The address tells numbers apart, so clips that move the same element of a field share one
    // value and one rest.
    const auto known = std::ranges::find(numbers, field, &Number::field);
    return known != numbers.end() ? known->value : numbers.emplace_back(found->first, field, AddValues({*field})).value;
}

int Rig::BindSwitch(Object& object, const TrackTarget& target) {
    // Switches the object itself unless the track names a field, in which case the whole entry is
    // replaced below and object is null again.
    Switch toggle{.owner = &object, .object = &object, .rest = object.IsActiveSelf()};
    if (target.channel == Channel::Field) {
        const auto found = FindField(object, target.field);
        if (!found) return kUnbound;
        toggle = {.owner = found->first, .field = found->second};
        // The rest value must be of the field's own type, because Show takes it out again with
        // std::get for that type.
        if (const bool* flag = toggle.field.As<bool>()) toggle.rest = *flag;
        if (const Sprite* sprite = toggle.field.As<Sprite>()) toggle.rest = *sprite;
    }
    auto known = std::ranges::find_if(switches, [&](const Switch& other) {
        return other.owner == toggle.owner && other.field.value == toggle.field.value;
    });
    if (known == switches.end()) known = switches.insert(known, toggle);
    // An index, unlike an address, stays right when the list grows.
    return static_cast<int>(known - switches.begin());
}

int Rig::AddValues(std::initializer_list<float> restValues) {
    const int first = static_cast<int>(rest.size());
    // The held pose gets the rest values too. If a clip brings new targets after a pose was held,
    // the fade has a number to start from for each of them.
    for (std::vector<float>* list : {&rest, &values, &held}) list->insert(list->end(), restValues);
    return first;
}

void Rig::Pose(const AnimationClip* clip, Seconds time, float weight) {
    values = rest;
    for (Switch& toggle : switches) toggle.wanted = toggle.rest;
    if (const Binding* binding = BindingOf(clip)) Sample(*binding, time);
    // Only numbers are blended; a switch takes its new value at once, however low the weight. A
    // held 2 and a sampled 6 at weight 0.25 give 3.
    if (weight < 1) {
        for (std::size_t i = 0; i < values.size(); ++i) values[i] = Lerp(held[i], values[i], weight);
    }

    for (const Bone& bone : bones) Show(bone);
    for (const Number& number : numbers) {
        // The field lies inside its owner, so its address may be used only while the owner lives.
        if (number.owner.IsAlive()) *number.field = values[number.value];
    }
    // By index: an object that is switched on may start a clip, which binds more.
    for (std::size_t i = 0, count = switches.size(); i < count; ++i) Show(switches[i]);
}

void Rig::Sample(const Binding& binding, Seconds time) {
    const AnimationClip::Tracks& tracks = binding.clip->tracks;
    for (std::size_t i = 0; i < tracks.curves.size(); ++i) {
        if (binding.curves[i] != kUnbound) values[binding.curves[i]] = tracks.curves[i].curve.Evaluate(time);
    }
    for (std::size_t i = 0; i < tracks.steps.size(); ++i) {
        if (binding.steps[i] != kUnbound) switches[binding.steps[i]].wanted = tracks.steps[i].At(time);
    }
}

void Rig::Show(const Bone& bone) const {
    Object* object = bone.object.Get();
    if (!object) return;
    const auto of = [&](Channel channel) { return values[bone.firstValue + static_cast<int>(channel)]; };
    if (bone.moves) object->SetLocalPosition(bone.position + Vec3{of(Channel::X), of(Channel::Y), of(Channel::Z)});
    if (bone.turns) object->SetLocalRotation(bone.rotation * Rotation::AboutZ(of(Channel::Angle)));
    // Clips scale x and y only, so z keeps its rest scale.
    if (bone.scales) object->SetLocalScale(bone.scale * Vec3{of(Channel::ScaleX), of(Channel::ScaleY), 1});
}

void Rig::Show(const Switch& toggle) {
    if (!toggle.owner.IsAlive()) return;
    if (bool* flag = toggle.field.As<bool>()) *flag = std::get<bool>(toggle.wanted);
    if (Sprite* sprite = toggle.field.As<Sprite>()) *sprite = std::get<Sprite>(toggle.wanted);
    // Must stay last: switching an object on may bind another clip and move the list that toggle
    // refers into.
    if (toggle.object) toggle.object->SetActive(std::get<bool>(toggle.wanted));
}

}  // namespace pellowin
