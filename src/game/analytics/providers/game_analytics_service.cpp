/*
 * Starts the design event SDK unless it was started already, and drops events that come before the
 * start, as there is no queue here.
 */
#include "game/analytics/providers/game_analytics_service.h"

#include "engine/scene/scene.h"
#include "platform/sdk/sdks.h"

namespace pellowin {

void GameAnalyticsService::Initialize() {
    DesignEventSdk& sdk = Shared<Sdks>().designEvents;
    if (!sdk.IsInitializeCalled()) sdk.Initialize();
}

void GameAnalyticsService::LogEvent(std::string_view eventName, const EventParameters& parameters) {
    DesignEventSdk& sdk = Shared<Sdks>().designEvents;
    if (sdk.IsInitializeCalled()) sdk.NewDesignEvent(eventName, parameters);
}

}  // namespace pellowin
