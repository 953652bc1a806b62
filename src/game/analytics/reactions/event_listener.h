#pragma once

#include <array>
#include <unordered_map>

#include "game/frame/events/i_event_bus.h"

namespace pellowin {

class AudioSource;
class IAnalyticsManager;
class IAudioManager;
class ICheckPointRegistry;
class IGameService;
class IPlayerProfileManager;
class ITower;
class ITutorialManager;
class IVibrationManager;
class IfollowCamera;

/// The one place where what happens on the bus turns into sounds, shakes, haptics, analytics and a few game actions.
/// Game code publishes a key and leaves the rest to it. Each topic has its table in a file of its own.
class EventListener final : public Tracked {
public:
    EventListener(IAudioManager& audioManager, IEventBus& eventBus, IfollowCamera& camera,
                  IAnalyticsManager& analyticsManager, ITower& tower, ICheckPointRegistry& checkPoint,
                  IGameService& gameService, ITutorialManager& tutorialManager, IVibrationManager& vibrationManager,
                  IPlayerProfileManager& playerProfile);

    /// Every sound that it may play, so that the sound table can be checked for them.
    const std::vector<std::string_view>& SoundIds() const { return soundIds; }

private:
    /// `listener` takes the payload, or nothing.
    template <class... Payload, class Listener>
    void On(BusKey<Payload...> key, Listener listener) {
        if constexpr (std::is_invocable_v<Listener>) {
            eventBus.Subscribe(key, this, [listener](const Payload&...) { listener(); });
        } else {
            eventBus.Subscribe(key, this, listener);
        }
    }

    // event_listener.cpp
    void ListenToRun();
    void ListenToSettings();
    void ListenToPurchases();
    void EnterRun();

    // feedback_reactions.cpp
    void ListenForFeedback();
    void ListenForLoops();
    void StopLoop(const Object& emitter);

    // analytics_reactions.cpp
    void ListenForAnalytics();
    void ListenForRunAnalytics();
    template <class... Payload>
    void Report(BusKey<Payload...> key, std::array<const char*, sizeof...(Payload)> names,
                std::string_view eventName = {});
    std::string CurrentCheckPoint() const;
    void SendBlockState() const;
    void SendWeaponState() const;
    void SendHeroState() const;

    IAudioManager& audioManager;
    IEventBus& eventBus;
    IfollowCamera& camera;
    IAnalyticsManager& analyticsManager;
    ITower& tower;
    ICheckPointRegistry& checkPoint;
    IGameService& gameService;
    ITutorialManager& tutorialManager;
    IVibrationManager& vibrationManager;
    IPlayerProfileManager& playerProfile;

    std::vector<std::string_view> soundIds;
    /// The sounding loop of each weapon.
    std::unordered_map<const Object*, Ref<AudioSource>> LoopingSource;
};

/// Hears the start and the end of a boss's entrance on behalf of the screens, which stay as they are.
class ScreenManagerEventListener final : public Tracked {
public:
    explicit ScreenManagerEventListener(IEventBus& eventBus);
};

}  // namespace pellowin
