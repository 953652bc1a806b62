/*
 * Answers a request from the ad stage with a card that freezes time and sound, counts down and
 * reports back to the stage. The card's OnCreate saves the time scale and the audio state and
 * Close puts them back, so a change to one needs its match in the other.
 */
#include "game/ads/house_ad.h"

#include "engine/audio/audio_system.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/sdk/sdks.h"

namespace pellowin {

void HouseAdPresenter::OnCreate() {
    Shared<Sdks>().adStage.OnAdRequested.Add(this, [this] { Instantiate(*card); });
}

void HouseAdCard::Fields(FieldList& fields) {
    fields.Add("duration", duration);
    fields.Add("countdown", countdown).Required();
    fields.Add("progress", progress).Required();
    fields.Add("closeButton", closeButton).Required();
}

void HouseAdCard::OnCreate() {
    timeScaleBefore = Time::Scale();
    wasAudioPaused = Shared<AudioSystem>().IsPaused();
    Time::SetScale(0);
    Shared<AudioSystem>().SetPaused(true);

    closeButton->onClick.Add(this, [this] { Close(false); });
    ShowCountdown();
    Shared<Sdks>().adStage.ReportDisplayed();
}

void HouseAdCard::OnUpdate() {
    // Real time, because the card has set the time scale to zero.
    elapsed += Time::RealDelta();
    ShowCountdown();
    if (Shared<Sdks>().adStage.conduct == AdConduct::Skip && elapsed >= kSkipAfter) {
        Close(false);
    } else if (elapsed >= duration) {
        Close(true);
    }
}

// After 1.2 of 5 seconds the text is 4, which is 3.8 rounded up, and the bar stands at 0.24.
void HouseAdCard::ShowCountdown() {
    countdown->SetText(std::to_string(CeilToInt(duration - elapsed)));
    progress->SetFillAmount(elapsed / duration);
}

void HouseAdCard::Close(bool watched) {
    GetObject().SetActive(false);
    GetObject().Destroy();
    Time::SetScale(timeScaleBefore);
    Shared<AudioSystem>().SetPaused(wasAudioPaused);
    // Reported last, so that listeners find time and sound already restored.
    Shared<Sdks>().adStage.ReportClosed(watched);
}

}  // namespace pellowin
