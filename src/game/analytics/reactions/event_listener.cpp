/*
 * Connects bus keys about the run, the settings and purchases to the managers passed in. The
 * constructor sets up the subscriptions of every topic, so building the object is enough to start
 * it listening. The handlers capture this and reach the managers through references, so those must
 * outlive the subscriptions. Starting a run switches the audio state and keeps the screen awake,
 * its end undoes the latter, and a pause touches only the time scale and the audio system.
 */
#include "game/analytics/reactions/event_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/scene/scene.h"
#include "game/contracts/i_audio_manager.h"
#include "game/contracts/i_game_service.h"
#include "game/contracts/i_tutorial_manager.h"
#include "game/contracts/i_vibration_manager.h"
#include "platform/device.h"

namespace pellowin {
namespace {

// Resuming sets the scale to 1 and does not bring back an earlier value.
void SetPaused(bool paused) {
    Time::SetScale(paused ? 0 : 1);
    Shared<AudioSystem>().SetPaused(paused);
}

}  // namespace

EventListener::EventListener(IAudioManager& audioManager, IEventBus& eventBus, IfollowCamera& camera,
                             IAnalyticsManager& analyticsManager, ITower& tower, ICheckPointRegistry& checkPoint,
                             IGameService& gameService, ITutorialManager& tutorialManager,
                             IVibrationManager& vibrationManager, IPlayerProfileManager& playerProfile)
    : audioManager(audioManager),
      eventBus(eventBus),
      camera(camera),
      analyticsManager(analyticsManager),
      tower(tower),
      checkPoint(checkPoint),
      gameService(gameService),
      tutorialManager(tutorialManager),
      vibrationManager(vibrationManager),
      playerProfile(playerProfile) {
    // A key that appears under several topics is dealt with in this order.
    ListenToRun();
    // PopupShow and PopupClosed are answered again in ListenForFeedback, so the audio manager
    // learns of the popup before the window's sound is played.
    ListenToSettings();
    ListenToPurchases();
    ListenForAnalytics();
    ListenForRunAnalytics();
    ListenForFeedback();
    ListenForLoops();
}

void EventListener::ListenToRun() {
    On(BusKeys::GameStarted, [this] { EnterRun(); });
    On(BusKeys::GameEnded, [this] {
        audioManager.GameEndedState();
        Shared<Device>().shell->SetKeepScreenAwake(false);
    });
    // A respawn follows a "GameEnded", yet the run goes on.
    gameService.OnCreateTowerAgain.Add(this, &EventListener::EnterRun);

    On(BusKeys::Pause, [] { SetPaused(true); });
    On(BusKeys::Play, [] { SetPaused(false); });
    On(BusKeys::AddInGameCoin, [this](int amount) { gameService.AddInGameCoin(amount); });
}

// Serves both the start and the respawn. GameEnded has let the screen sleep again, so a respawn
// has to ask anew.
void EventListener::EnterRun() {
    audioManager.GameStartedState();
    Shared<Device>().shell->SetKeepScreenAwake(true);
}

void EventListener::ListenToSettings() {
    On(BusKeys::SetVibrationValue, [this](bool isOn) { vibrationManager.SetVibrateEnable(isOn); });
    On(BusKeys::SetMasterVolume, [this](float volume) { audioManager.SetMasterVolume(volume); });
    On(BusKeys::SetMusicVolume, [this](float volume) { audioManager.SetMusicVolume(volume); });
    On(BusKeys::SetSFXVolume, [this](float volume) { audioManager.SetSFXVolume(volume); });
    On(BusKeys::PopupShow, [this] { audioManager.OnPopupShow(); });
    On(BusKeys::PopupClosed, [this] { audioManager.OnPopupClosed(); });
}

/// A player who has bought something unprompted is not taught how to.
void EventListener::ListenToPurchases() {
    // The inner lambda keeps a view of the objective's name, not a copy, so pass string literals,
    // which last as long as the program. It takes no arguments, so On can pair it with a key that
    // carries a payload.
    const auto completes = [this](std::string_view objective) {
        return [this, objective] { tutorialManager.ForceToCompeleteObjective(objective); };
    };
    On(BusKeys::TowerBlockAdded, completes("BuyFirstBlockObjective"));
    On(BusKeys::SetTowerWeapon, completes("BuyFirstWeaponObjective"));
    On(BusKeys::PowerUpgradeClicked, completes("BuyFirstPowerObjective"));
}

ScreenManagerEventListener::ScreenManagerEventListener(IEventBus& eventBus) {
    for (const auto key : {BusKeys::BossEnterCinematic, BusKeys::BossFinishEnterCinematic}) {
        eventBus.Subscribe(key, this, [](const std::vector<float>&) {});
    }
}

}  // namespace pellowin
