#pragma once

#include "engine/assets/sprite.h"
#include "game/frame/screens/popup.h"
#include "platform/sdk/store_review_sdk.h"

namespace pellowin {

class Button;
class IEventBus;
class Image;
class OnlineButtonController;

/// Asks for stars. A high rating leads to the game's page in the store and a low one to a prepared mail to support.
/// Its answer is the rating, an `int`.
class RateUsPopup final : public Popup {
public:
    std::string_view Name() const override { return "RateUsPopup"; }
    void Fields(FieldList& fields) override;
    void Actions(ActionList& actions) override;

    void Show(PopupCallback onDone, std::function<void()> onClosed, const PopupParameters& parameters) override;
    /// Runs the store's own review flow, and then closes.
    void ShowGoogleReview() { StartRoutine(ReviewFlow()); }

private:
    void OnCreate() override;

    void SetupStars();
    Routine PreviewStars();
    void SetChoosable(bool choosable);
    void LightStars(int rate);
    void SetRateEnabled(bool enabled);
    void Rate();
    std::string FeedbackMailLink() const;
    Routine ReviewFlow();

    static constexpr int kLowestStoreRate = 4;

    /// The first star first.
    std::vector<Ref<Button>> starButtons;
    std::vector<Ref<Image>> starImages;
    Ref<Button> rateButton;
    Ref<Button> cancelButton;
    /// Shown during the store's review flow.
    Ref<Object> blockPanel;
    Ref<OnlineButtonController> onlineButtonController;
    Sprite activeStarSprite;
    Sprite inactiveStarSprite;
    Seconds starPreviewDelay = 0.12f;
    std::string supportAddress;

    IEventBus* eventBus = nullptr;
    RoutineHandle preview;
    /// 0 for none.
    int selectedRate = 0;
    std::optional<StoreReviewSdk::ErrorCode> reviewAnswer;
};

}  // namespace pellowin
