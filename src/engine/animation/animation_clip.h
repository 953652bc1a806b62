#pragma once

#include <variant>

#include "engine/assets/asset.h"
#include "engine/assets/sprite.h"

namespace pellowin {

/// What a track changes on one object of a rig.
struct TrackTarget {
    /// The first six are the pose, relative to the rig's rest pose.
    enum class Channel { X, Y, Z, Angle, ScaleX, ScaleY, Active, Field };

    bool operator==(const TrackTarget&) const = default;

    /// The name or path of a descendant, or "." for the animated object itself.
    std::string object;
    Channel channel = Channel::X;
    /// For a field: the component's type and the field's path, joined by dots.
    std::string field;
    /// Which number of a vector or colour.
    int element = 0;
};

/// A number that moves smoothly through its keys.
struct CurveTrack {
    TrackTarget target;
    Curve curve;
};

/// A flag or a sprite that jumps from key to key.
struct StepTrack {
    using Value = std::variant<bool, Sprite>;

    const Value& At(Seconds time) const;

    TrackTarget target;
    std::vector<std::pair<Seconds, Value>> keys;
};

/// A call of an action at one moment of a clip. It goes to the descendant `target`, or else to the animated object or
/// the nearest of its ancestors that has the action.
struct ClipEvent {
    void Fields(FieldList& fields);

    Seconds at = 0;
    std::string call;
    std::string with;
    std::string target;
};

/// A movement of a rig, played by an `Animation` or an `Animator`:
///
///     type: AnimationClip
///     length: 0.8
///     loop: true
///     tracks:
///       LegFront: {angle: [25, -25, 25]}          # keys spread evenly over the length
///       Body: {y: {0: 0, 0.1: 0.2, 0.8: 0}}       # keys by time, in seconds
///       Wheel: {angle: {linear: [0, 360]}}        # straight lines in place of a spline
///       Glow: {active: {0: false, 0.3: true}, SpriteRenderer.color: ["#FFFFFF", "#FFFFFF00"]}
///     events: [{at: 0.3, call: PlaySoundAttack}]
///
/// `x`, `y`, `z` and `angle` are added to the rest pose and `scale`, `scaleX` and `scaleY` multiply it, so one clip
/// serves rigs of any build; a track whose object a rig lacks is passed over. Any float, vector, colour, flag or
/// sprite field of a component can be keyed too.
class AnimationClip final : public Asset {
public:
    struct Tracks {
        void Read(const DataNode& node, FieldReader&) { written = node; }

        std::vector<CurveTrack> curves;
        std::vector<StepTrack> steps;
        /// Kept until the length is known.
        DataNode written;
    };

    void Fields(FieldList& fields) override;
    void Validate() override;

    Seconds length = 1;
    bool loop = false;
    Tracks tracks;
    /// In order of time.
    std::vector<ClipEvent> events;

private:
    void ReadTrack(const std::string& object, const DataNode& keys);
    void ReadFieldTrack(TrackTarget target, const DataNode& keys);
    template <class T>
    void ReadCurves(TrackTarget target, const DataNode& keys);
    template <class T>
    void ReadSteps(const TrackTarget& target, const DataNode& keys);
};

/// The field that a track's "Type.field.member" names on a component of that type.
std::optional<Field> FindAnimatedField(Reflected& component, std::string_view path);
/// One number of a float, vector or colour field; null past its last, and for a field of another type.
float* NumberOf(const Field& field, int element);

}  // namespace pellowin
