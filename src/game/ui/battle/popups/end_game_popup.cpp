/*
 * Shows the coins of a finished run, doubles them at most once through a rewarded ad, and settles
 * the popup once on the way out. Show fills the text and injects the services, then OnReady
 * publishes Pause and wires the two buttons. The close button and OnDestroy both lead to Finish,
 * where isFinished lets only the first call save, answer and publish Play.
 */
#include "game/ui/battle/popups/end_game_popup.h"

#include "core/strings.h"
#include "engine/animation/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/contracts/i_ads_manager.h"
#include "game/contracts/i_game_service.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"

namespace pellowin {
namespace {

constexpr Seconds kCountDelay = 0.2f;
constexpr Seconds kCountTime = 1.5f;
constexpr float kPunch = 0.2f;
constexpr int kPunchVibrato = 5;
constexpr float kPunchElasticity = 0.5f;

}  // namespace

void EndGamePopUp::Fields(FieldList& fields) {
    fields.Add("coinAmount", coinAmount).Required();
    fields.Add("collectButton", collectButton).Required();
    fields.Add("closeButton", closeButton).Required();
    fields.Add("celebration", celebration).Required();
}

void EndGamePopUp::Show(PopupCallback onDone, std::function<void()> onClosed, const PopupParameters& parameters) {
    Popup::Show(std::move(onDone), std::move(onClosed), parameters);
    coinAmount->SetText(FormatGrouped(ParameterAt<int>(parameters, 0).value_or(0)));
    Bootstrapper::Inject(this, eventBus, gameService, playerProfile);
    Bootstrapper::OnReadyAddListener(this, &EndGamePopUp::OnReady);
}

void EndGamePopUp::OnReady(IAdsManager& adsManager) {
    eventBus->Publish(BusKeys::Pause);
    collectButton->onClick.Add(this, [&] {
        eventBus->Publish(BusKeys::ButtonClicked);
        adsManager.ShowRewarded("Get 2x Gold On EndGame", this, [this] { DoubleCoins(); });
    });
    closeButton->onClick.Add(this, [this] {
        eventBus->Publish(BusKeys::Coin);
        Finish();
        Close();
    });
}

void EndGamePopUp::DoubleCoins() {
    // The flag is set before the coins are touched, so a second call changes nothing: 100 becomes
    // 200 and never 400.
    if (std::exchange(isDoubled, true)) return;
    const int currentGold = gameService->InGameCoin();
    const int finalGold = SaturatingMultiply(currentGold, 2);
    gameService->SetInGameCoin(finalGold);
    CountUp(currentGold, finalGold);
    collectButton->GetObject().SetActive(false);
    celebration->SetActive(true);
    eventBus->Publish(BusKeys::Coin);
}

void EndGamePopUp::CountUp(int currentGold, int finalGold) {
    // Captures by value, because the tween calls it long after CountUp has returned. The lerp runs
    // in double, as a float cannot hold every int above 16,777,216.
    const auto showStep = [=, this](float progress) {
        coinAmount->SetText(FormatGrouped(RoundToInt(std::lerp<double>(currentGold, finalGold, progress))));
    };
    // Puts the starting amount on the text at once, since the count begins only after the delay.
    // The whole sequence takes 0.2 + 1.5 = 1.7 seconds.
    showStep(0);
    Tweens::Sequence(this)
        .AppendInterval(kCountDelay)
        .Append(Tweens::Progress(this, kCountTime, showStep).SetEase(Ease::OutCubic))
        .Join(Tweens::PunchScale(coinAmount->GetObject(), Vec3::Uniform(kPunch), kCountTime, kPunchVibrato,
                                 kPunchElasticity))
        .SetRealTime();
}

void EndGamePopUp::OnDestroy() {
    Finish();
    Popup::OnDestroy();
}

void EndGamePopUp::Finish() {
    if (std::exchange(isFinished, true)) return;
    // OnDestroy can come here without Show having run, and the injected pointers are then still
    // null.
    if (playerProfile) playerProfile->SaveAll();
    Done();
    if (eventBus) eventBus->Publish(BusKeys::Play);
}

}  // namespace pellowin
