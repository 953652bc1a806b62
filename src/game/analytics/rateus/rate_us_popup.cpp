/*
 * Runs the rating popup from the star preview to the answer. Show resets the choice and plays the
 * preview, a tapped star stores its rate and enables the rate button, and Rate passes the answer
 * on before it opens a link and closes. The store's own review flow is a separate path, started by
 * an action, that waits for two SDK calls in turn. Both paths end by closing the popup.
 */
#include "game/analytics/rateus/rate_us_popup.h"

#include "core/log.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"
#include "game/ui/widgets/online_button_controller.h"
#include "platform/device.h"
#include "platform/sdk/sdks.h"

namespace pellowin {
namespace {

constexpr Seconds kBeforePreview = 0.15f;
constexpr Seconds kAfterPreview = 0.2f;
constexpr Seconds kAfterReview = 1;

constexpr std::string_view kMailSubject = "Pellowin Feedback";
// The placeholders are filled first and the whole text is escaped afterwards, so line breaks and
// special characters in the values survive inside the link.
constexpr std::string_view kMailBody =
    "Hi Marrowick Support,\r\n\r\n"
    "I would like to share my feedback about the game:\r\n\r\n"
    "[Write your feedback here]\r\n\r\n"
    "--------------------\r\n"
    "Game Version: {0}\r\n"
    "Platform: {1}\r\n"
    "Device: {2}\r\n"
    "--------------------";

}  // namespace

void RateUsPopup::Fields(FieldList& fields) {
    fields.Add("starButtons", starButtons);
    fields.Add("starImages", starImages);
    fields.Add("rateButton", rateButton).Required();
    fields.Add("cancelButton", cancelButton).Required();
    fields.Add("blockPanel", blockPanel).Required();
    fields.Add("onlineButtonController", onlineButtonController).Required();
    fields.Add("activeStarSprite", activeStarSprite);
    fields.Add("inactiveStarSprite", inactiveStarSprite);
    fields.Add("starPreviewDelay", starPreviewDelay);
    fields.Add("supportAddress", supportAddress).Required();
}

void RateUsPopup::Actions(ActionList& actions) {
    Popup::Actions(actions);
    actions.Add("ShowGoogleReview", [this] { ShowGoogleReview(); });
}

void RateUsPopup::OnCreate() {
    rateButton->onClick.Add(this, &RateUsPopup::Rate);
    cancelButton->onClick.Add(this, &RateUsPopup::Close);
    SetupStars();
}

void RateUsPopup::Show(PopupCallback onDone, std::function<void()> onClosed, const PopupParameters& parameters) {
    Popup::Show(std::move(onDone), std::move(onClosed), parameters);
    // Stays disabled until a star is tapped; the end of the preview does not enable it.
    SetRateEnabled(false);
    // A preview left from an earlier showing would light the stars and unlock the buttons in the
    // middle of the new one.
    preview.Stop();
    preview = StartRoutine(PreviewStars());

    // The bus may not be ready yet, so the pointer stays null until this runs, and Rate has to
    // check it.
    Bootstrapper::OnReadyAddListener(this, [this](IEventBus& bus) {
        eventBus = &bus;
        bus.Publish(BusKeys::RateUpPopupShowne);
    });
}

void RateUsPopup::SetupStars() {
    for (int rate = 1; rate <= std::ssize(starButtons); ++rate) {
        // The rate is captured by value, so each button keeps its own: index 0 gives 1, index 4
        // gives 5.
        starButtons[rate - 1]->onClick.Add(this, [this, rate] {
            selectedRate = rate;
            LightStars(rate);
            SetRateEnabled(true);
        });
    }
}

// Lights the stars one after another and then clears them. Five stars at the default delay take
// 0.15 + 5 * 0.12 + 0.2 = 0.95 seconds, during which neither the stars nor the cancel button
// respond.
Routine RateUsPopup::PreviewStars() {
    SetChoosable(false);
    // Forgets the choice of an earlier showing, so Rate does nothing until a new star is tapped.
    selectedRate = 0;
    LightStars(0);
    co_await WaitSeconds(kBeforePreview);
    for (int rate = 1; rate <= std::ssize(starImages); ++rate) {
        LightStars(rate);
        co_await WaitSeconds(starPreviewDelay);
    }
    co_await WaitSeconds(kAfterPreview);
    LightStars(0);
    SetChoosable(true);
}

void RateUsPopup::SetChoosable(bool choosable) {
    for (const Ref<Button>& star : starButtons) star->SetInteractable(choosable);
    cancelButton->SetInteractable(choosable);
}

// Lights the first `rate` stars and turns the rest off: 3 lights indexes 0 to 2, and 0 lights
// none.
void RateUsPopup::LightStars(int rate) {
    for (int i = 0; i < std::ssize(starImages); ++i)
        starImages[i]->SetSprite(i < rate ? activeStarSprite : inactiveStarSprite);
}

void RateUsPopup::SetRateEnabled(bool enabled) {
    rateButton->SetInteractable(enabled);
    onlineButtonController->SetEnabled(enabled);
}

void RateUsPopup::Rate() {
    if (selectedRate == 0) return;
    Done(selectedRate);

    const Device& device = Shared<Device>();
    // Rates 4 and 5 go to the store page, 1 to 3 to the support mail. The same test picks the bus
    // event, so the listener marks the rating as done just for the store.
    const bool isPleased = selectedRate >= kLowestStoreRate;
    if (eventBus) eventBus->Publish(isPleased ? BusKeys::RateUpPopupDone : BusKeys::RateUpPopupFeedback);
    device.shell->OpenUrl(isPleased ? "myket://details?id=" + device.app.identifier : FeedbackMailLink());
    Close();
}

std::string RateUsPopup::FeedbackMailLink() const {
    const AppInfo& app = Shared<Device>().app;
    const std::string body = fmt::format(kMailBody, app.version, app.platformName, app.deviceModel);
    return fmt::format("mailto:{}?subject={}&body={}", supportAddress, EscapeUrl(kMailSubject), EscapeUrl(body));
}

Routine RateUsPopup::ReviewFlow() {
    using ErrorCode = StoreReviewSdk::ErrorCode;
    // Each step is paired with the text for its own error. The request has to come before the
    // launch.
    constexpr std::array kSteps{
        std::pair{&StoreReviewSdk::RequestReviewFlow, "Review Request Error: {}"},
        std::pair{&StoreReviewSdk::LaunchReviewFlow, "Review Launch Error: {}"},
    };

    blockPanel->SetActive(true);
    for (const auto& [step, errorFormat] : kSteps) {
        // Must come before the call: an old answer would end the next wait at once, and a reset
        // after the call could erase an answer that came immediately.
        reviewAnswer.reset();
        (Shared<Sdks>().storeReview.*step)(WhileAlive(this, [this](ErrorCode answer) { reviewAnswer = answer; }));
        co_await WaitUntil([this] { return reviewAnswer.has_value(); });
        // A failed request ends the flow here, so the launch is not tried.
        if (reviewAnswer != ErrorCode::NoError) {
            Log::Error(fmt::runtime(errorFormat), NameOf(*reviewAnswer));
            Close();
            co_return;
        }
    }
    Log::Info("Review Flow Finished");
    co_await WaitSeconds(kAfterReview);
    Close();
}

}  // namespace pellowin
