#pragma once

#include "engine/scene/component.h"

namespace pellowin {

class Image;

/// Fades the flare of its `Image` in and out, in real time. The image's material gives the look at full strength.
/// Actions: `Play`, `Stop`.
class StarburstFlareController final : public Component {
public:
    void Fields(FieldList& fields) override;
    void Actions(ActionList& actions) override;

    void Play() { Start(true); }
    void Stop() { Start(false); }

private:
    static constexpr std::array kProperties{"_SpikeLength", "_CoreIntensity", "_GlowIntensity"};

    void OnCreate() override;

    void Start(bool isIntro);
    Routine Animate(bool isIntro);
    void Apply(float strength);

    Seconds introDuration = 0.3f;
    Seconds outroDuration = 0.2f;
    Ref<Image> image;
    std::array<float, kProperties.size()> baseValues{};
    float baseScale = 1;
};

}  // namespace pellowin
