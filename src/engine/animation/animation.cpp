/*
 * Plays clips that are looked up by name in a list read from the designer's file. A name is turned
 * into an index, which `Start` stores in `current` before handing the clip to the base player.
 * `Advance` then uses that index to find the clip's own speed, so the index and the running clip
 * have to change together.
 */
#include "engine/animation/animation.h"

#include <algorithm>

#include "engine/assets/asset_ref.h"

namespace pellowin {

void Animation::Clips::Read(const DataNode& node, FieldReader& reader) {
    clear();
    for (const DataNode& member : node.Members()) {
        const AnimationClip* clip = ReadAs<AssetRef<AnimationClip>>(member, reader).Get();
        // Later code uses `clip` without a null test, so an empty reference must not enter the
        // list.
        if (!clip) member.Expected("a clip");
        push_back({member.key, clip});
    }
}

void Animation::Fields(FieldList& fields) {
    ClipPlayer::Fields(fields);
    fields.Add("clips", clips);
    fields.Add("defaultClip", defaultClip);
    fields.Add("playAutomatically", playAutomatically);
}

void Animation::Validate() {
    if (!defaultClip.empty() && !HasClip(defaultClip)) throw std::invalid_argument("there is no clip " + defaultClip);
}

void Animation::Actions(ActionList& actions) {
    actions.Add("Play", [this](std::string_view name) { Play(name); });
}

void Animation::OnEnable() {
    ClipPlayer::OnEnable();
    // A clip chosen earlier is kept and not replaced by the default.
    if (playAutomatically && current == kNone) Play();
}

void Animation::Play(std::string_view name) {
    // With no clips at all the name stays empty, `IndexOf` finds nothing and `Start` returns.
    if (name.empty() && !clips.empty()) name = defaultClip.empty() ? clips.front().name : defaultClip;
    Start(IndexOf(name), 0);
}

void Animation::CrossFade(std::string_view name, Seconds fade) {
    // A clip that does not loop starts again even while it is playing.
    if (!IsPlaying(name) || !clips[current].clip->loop) Start(IndexOf(name), fade);
}

void Animation::Start(int index, Seconds fade) {
    if (index == kNone) return;
    current = index;
    StartClip(clips[index].clip, fade);
}

void Animation::Stop() {
    current = kNone;
    StartClip(nullptr);
}

bool Animation::IsPlaying(std::string_view name) const {
    return IsClipRunning() && clips[current].name == name;
}

Seconds Animation::Length(std::string_view name) const {
    const int index = IndexOf(name);
    return index == kNone ? 0 : clips[index].clip->length;
}

void Animation::SetNormalizedSpeed(std::string_view name, float speed) {
    // Two rounds a second of a 0.8 second clip need a speed of 1.6.
    if (const int index = IndexOf(name); index != kNone) clips[index].speed = speed * clips[index].clip->length;
}

void Animation::SetAllSpeeds(float speed) {
    for (NamedClip& named : clips) named.speed = speed;
}

void Animation::Advance(Seconds elapsed) {
    AdvanceClip(elapsed, current == kNone ? 0 : clips[current].speed);
}

int Animation::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &NamedClip::name);
    return found == clips.end() ? kNone : static_cast<int>(found - clips.begin());
}

}  // namespace pellowin
