#pragma once

#include "engine/assets/template.h"

namespace pellowin {

class Button;
class Image;
class Text;

/// Puts up the house ad whenever an ad network asks for the screen.
class HouseAdPresenter final : public Component {
public:
    void Fields(FieldList& fields) override { fields.Add("card", card).Required(); }

private:
    void OnCreate() override;

    TemplateRef card;
};

/// The full-screen card that plays the part of an ad. The game and its sound stand still behind it. It counts as
/// watched when its countdown runs out, and not when it is closed before.
class HouseAdCard final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ShowCountdown();
    void Close(bool watched);

    /// When the ad closes by itself under `AdConduct::Skip`.
    static constexpr Seconds kSkipAfter = 1;

    Seconds duration = 5;
    Ref<Text> countdown;
    Ref<Image> progress;
    Ref<Button> closeButton;

    Seconds elapsed = 0;
    float timeScaleBefore = 1;
    bool wasAudioPaused = false;
};

}  // namespace pellowin
