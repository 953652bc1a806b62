/*
 * Works out how loud each group of a volume tree is. Groups refer to their parents by name, and
 * GainOf multiplies the factors from a group up to the top. SetFloat changes one group by its
 * parameter and then invokes OnChanged, so listeners already see the new value.
 */
#include "engine/audio/audio_mixer.h"

#include <fmt/core.h>

#include <algorithm>

namespace pellowin {

void AudioMixerGroup::Fields(FieldList& fields) {
    fields.Add("name", name).Required();
    fields.Add("parent", parent);
    fields.Add("parameter", parameter);
    fields.Add("decibels", decibels);
}

float AudioMixer::ToDecibels(float volume) {
    // Volume 1 gives 0 decibels and 0.1 gives -20; zero has no logarithm and is set to kSilence.
    return volume > 0 ? 20 * std::log10(volume) : kSilence;
}

void AudioMixer::Fields(FieldList& fields) {
    fields.Add("groups", groups);
}

void AudioMixer::Validate() {
    for (std::size_t index = 0; index < groups.size(); ++index) {
        const AudioMixerGroup& group = groups[index];
        // Demanding an earlier parent rules out cycles, without which GainOf might recurse
        // forever. An unknown parent throws in IndexOf.
        if (!group.parent.empty() && IndexOf(&AudioMixerGroup::name, group.parent) >= index) {
            throw std::invalid_argument(fmt::format("the group {} must be listed after its parent", group.name));
        }
    }
}

void AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    groups[IndexOf(&AudioMixerGroup::parameter, parameter)].decibels = decibels;
    OnChanged.Invoke();
}

float AudioMixer::GainOf(std::string_view group) const {
    if (group.empty()) return 1;
    const AudioMixerGroup& found = groups[IndexOf(&AudioMixerGroup::name, group)];
    // A group at -20 under a parent at -20 gives 0.1 * 0.1 = 0.01.
    return found.decibels > kSilence ? std::pow(10.0f, found.decibels / 20) * GainOf(found.parent) : 0;
}

std::size_t AudioMixer::IndexOf(std::string AudioMixerGroup::* key, std::string_view value) const {
    const auto found = std::ranges::find(groups, value, key);
    if (found == groups.end()) throw std::invalid_argument(fmt::format("the mixer has no \"{}\"", value));
    return static_cast<std::size_t>(found - groups.begin());
}

}  // namespace pellowin
