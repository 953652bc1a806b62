#pragma once

#include "core/signal.h"
#include "engine/scene/component.h"

namespace pellowin {

/// A volume control for the sources that play into it and for the groups below it.
struct AudioMixerGroup {
    void Fields(FieldList& fields);

    std::string name;
    /// A group listed earlier; empty for the top.
    std::string parent;
    /// The name under which code sets `decibels`.
    std::string parameter;
    float decibels = 0;
};

/// A tree of volume groups.
class AudioMixer final : public Component {
public:
    /// At this many decibels or fewer a group is wholly silent.
    static constexpr float kSilence = -80;

    /// For a volume from 0 to 1.
    static float ToDecibels(float volume);

    void Fields(FieldList& fields) override;
    void Validate() override;

    /// Throws `std::invalid_argument` when no group has that parameter.
    void SetFloat(std::string_view parameter, float decibels);

    /// The factor that a group and its ancestors apply. Throws `std::invalid_argument` for an unknown group.
    float GainOf(std::string_view group) const;

    Signal<> OnChanged;

private:
    std::size_t IndexOf(std::string AudioMixerGroup::* key, std::string_view value) const;

    std::vector<AudioMixerGroup> groups;
};

}  // namespace pellowin
