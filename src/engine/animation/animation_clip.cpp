/*
 * Turns the written form of a clip into curves and steps that can be sampled by time. Reading the
 * fields only stores the tracks' nodes; `Validate` converts them, since evenly spread keys need
 * the clip's length. Each entry becomes a pose curve, an active flag or a component field, and the
 * type of that field decides between curves and steps. The field lookup at the end takes any
 * component, so the same path can be resolved on a sample or on a live object.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "core/stable_sort.h"
#include "engine/scene/scene.h"

namespace pellowin {
namespace {

using Channel = TrackTarget::Channel;

// "scale" is listed twice on purpose: one written track then yields a curve for each axis.
constexpr std::pair<std::string_view, Channel> kPoseChannels[] = {
    {"x", Channel::X},           {"y", Channel::Y},           {"z", Channel::Z},          {"angle", Channel::Angle},
    {"scaleX", Channel::ScaleX}, {"scaleY", Channel::ScaleY}, {"scale", Channel::ScaleX}, {"scale", Channel::ScaleY}};

/// The items of a list are `spacing` apart; the members of a map are named by their time.
template <class T>
std::vector<std::pair<Seconds, T>> ReadKeys(const DataNode& node, Seconds spacing) {
    // A lone value is a single key at time 0.
    if (node.IsScalar()) return {{0, ReadAs<T>(node)}};
    std::vector<std::pair<Seconds, T>> keys;
    for (const DataNode& key : node.children) {
        const auto time = node.IsMap() ? ParseNumber<float>(key.key) : spacing * static_cast<float>(keys.size());
        if (!time) key.Fail("expected a time in seconds, found " + key.key);
        keys.emplace_back(*time, ReadAs<T>(key));
    }
    if (keys.empty()) node.Expected("at least one key");
    // `StepTrack::At` searches by halves and needs the keys in order of time, whatever order a map
    // was written in.
    StableSort(keys, &std::pair<Seconds, T>::first);
    return keys;
}

/// Gives the ends of a closed loop their neighbours from the other end, so that it does not slow down at the seam.
void CloseLoop(std::vector<Vec2>& points, Seconds length) {
    // Only a track with the same value at both ends, placed at 0 and at the full length, counts as
    // closed.
    if (points.size() < 3 || points.front().y != points.back().y) return;
    if (points.front().x != 0 || !(std::abs(points.back().x - length) < 1e-4f)) return;
    const Vec2 lap{length, 0};
    // With a length of 0.8 and keys at 0, 0.4 and 0.8, the added neighbours lie at -0.4 and 1.2.
    const Vec2 before = points[points.size() - 2] - lap;
    points.push_back(points[1] + lap);
    points.insert(points.begin(), before);
}

}  // namespace

const StepTrack::Value& StepTrack::At(Seconds time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &std::pair<Seconds, Value>::first);
    // Steps back from the first key later than `time`, so a key takes effect at its exact moment.
    // Before the first key, that key's value already holds. There must be at least one key.
    return (next == keys.begin() ? next : next - 1)->second;
}

void ClipEvent::Fields(FieldList& fields) {
    fields.Add("at", at).Required();
    fields.Add("call", call).Required();
    fields.Add("with", with);
    fields.Add("target", target);
}

void AnimationClip::Fields(FieldList& fields) {
    fields.Add("length", length).Required();
    fields.Add("loop", loop);
    fields.Add("tracks", tracks);
    fields.Add("events", events);
}

void AnimationClip::Validate() {
    // Written as a negation so that NaN is refused too.
    if (!(length > 0)) throw std::invalid_argument("a clip's length must be above 0");
    // Sorting comes first, so that the front and back below are the earliest and latest events.
    StableSort(events, &ClipEvent::at);
    if (!events.empty() && (events.front().at < 0 || events.back().at > length)) {
        throw std::invalid_argument("an event lies outside the clip's length");
    }
    // Taking the nodes out frees them afterwards and keeps a second call from adding the tracks
    // twice.
    const DataNode written = std::exchange(tracks.written, {});
    for (const DataNode& object : written.Members()) {
        for (const DataNode& keys : object.Members()) ReadTrack(object.key, keys);
    }
}

void AnimationClip::ReadTrack(const std::string& object, const DataNode& keys) {
    if (keys.key == "active") return ReadSteps<bool>({object, Channel::Active}, keys);
    if (keys.key.find('.') != std::string::npos) return ReadFieldTrack({object, Channel::Field, keys.key}, keys);

    const std::size_t countBefore = tracks.curves.size();
    // There is no early exit, because "scale" has to match twice.
    for (const auto& [name, channel] : kPoseChannels) {
        if (name == keys.key) ReadCurves<float>({object, channel}, keys);
    }
    if (tracks.curves.size() == countBefore) {
        keys.Fail("expected x, y, z, angle, scale, scaleX, scaleY, active or Component.field, found " + keys.key);
    }
}

void AnimationClip::ReadFieldTrack(TrackTarget target, const DataNode& keys) {
    // The sample only serves to learn the field's type and is dropped at the end; the track keeps
    // the path, not a pointer.
    const auto sample = Shared<TypeRegistry>().Create<Component>(Split(target.field, '.').front());
    const std::optional<Field> field = sample ? FindAnimatedField(*sample, target.field) : std::nullopt;
    if (!field) keys.Fail("expected a component and one of its fields, found " + keys.key);
    if (field->As<float>()) return ReadCurves<float>(target, keys);
    if (field->As<Vec2>()) return ReadCurves<Vec2>(target, keys);
    if (field->As<Color>()) return ReadCurves<Color>(target, keys);
    if (field->As<bool>()) return ReadSteps<bool>(target, keys);
    if (field->As<Sprite>()) return ReadSteps<Sprite>(target, keys);
    keys.Fail("a field of this type cannot be animated");
}

template <class T>
void AnimationClip::ReadCurves(TrackTarget target, const DataNode& keys) {
    const DataNode* linear = keys.IsMap() ? keys.Find("linear") : nullptr;
    const DataNode& written = linear ? *linear : keys;
    // The last key falls on the clip's end: three keys over 0.8 seconds are 0.4 apart. The lower
    // bound of 1 covers a single key.
    auto values = ReadKeys<T>(written, length / std::max(static_cast<float>(written.children.size()) - 1, 1.0f));
    // Makes one curve for each number, two for a Vec2 and four for a Color, until `NumberOf`
    // returns null.
    for (; NumberOf(Field::Of(values.front().second), target.element); ++target.element) {
        std::vector<Vec2> points;
        for (auto& [time, value] : values) points.push_back({time, *NumberOf(Field::Of(value), target.element)});
        if (loop) CloseLoop(points, length);
        tracks.curves.push_back({target, Curve(points, linear ? Curve::Shape::Linear : Curve::Shape::Smooth)});
    }
}

template <class T>
void AnimationClip::ReadSteps(const TrackTarget& target, const DataNode& keys) {
    // Divides by the number of keys, not the gaps, so that the last value gets its share of time:
    // two flags over 0.8 seconds hold for 0.4 each.
    const auto values = ReadKeys<T>(keys, length / std::max(static_cast<float>(keys.children.size()), 1.0f));
    tracks.steps.push_back({target, {values.begin(), values.end()}});
}

std::optional<Field> FindAnimatedField(Reflected& component, std::string_view path) {
    const std::vector<std::string_view> names = Split(path, '.');
    // The first name is the component's type, so a path meant for another component finds nothing.
    if (Shared<TypeRegistry>().NameOf(component) != names.front()) return std::nullopt;
    FieldList fields = FieldsOf(component);
    for (std::size_t i = 1; i < names.size(); ++i) {
        const Field* field = fields.Find(names[i]);
        if (!field) break;
        if (i + 1 == names.size()) return *field;
        fields = field->Children();
    }
    return std::nullopt;
}

float* NumberOf(const Field& field, int element) {
    // Slots that are not filled stay null. The fifth is null even for a colour, which ends the
    // loop in `ReadCurves`; `at` throws for an element beyond it.
    std::array<float*, 5> numbers{field.As<float>()};
    if (Vec2* vector = field.As<Vec2>()) numbers = {&vector->x, &vector->y};
    if (Color* color = field.As<Color>()) numbers = {&color->r, &color->g, &color->b, &color->a};
    return numbers.at(element);
}

}  // namespace pellowin
