#pragma once

#include "engine/animation/clip_player.h"

namespace pellowin {

/// Plays the clips of a rig by name. Asking for a clip that it lacks does nothing.
///
///     Animation: {clips: {Walk: Clips/Biped/Walk, Die: Clips/Biped/Die}, defaultClip: Walk}
///
/// The default clip, or else the first, starts whenever the object is activated, unless `playAutomatically` is off.
/// Actions: `Play`, with a clip's name or without.
class Animation final : public ClipPlayer {
public:
    void Fields(FieldList& fields) override;
    void Validate() override;
    void Actions(ActionList& actions) override;

    /// From its start. Without a name, the default clip.
    void Play(std::string_view name = {});
    /// Blends over to the clip. A loop that is playing already just goes on.
    void CrossFade(std::string_view name, Seconds fade);
    /// Back to the rest pose.
    void Stop();
    bool IsPlaying(std::string_view name) const;

    bool HasClip(std::string_view name) const { return IndexOf(name) != kNone; }
    /// At speed 1; 0 for a clip that it lacks.
    Seconds Length(std::string_view name) const;
    /// In rounds a second.
    void SetNormalizedSpeed(std::string_view name, float speed);
    void SetAllSpeeds(float speed);

private:
    static constexpr int kNone = -1;

    struct NamedClip {
        std::string name;
        const AnimationClip* clip = nullptr;
        float speed = 1;
    };

    struct Clips : std::vector<NamedClip> {
        void Read(const DataNode& node, FieldReader& reader);
    };

    void OnEnable() override;
    void Advance(Seconds elapsed) override;
    void Rewind() override { Stop(); }

    int IndexOf(std::string_view name) const;
    void Start(int index, Seconds fade);

    Clips clips;
    std::string defaultClip;
    bool playAutomatically = true;
    int current = kNone;
};

}  // namespace pellowin
