#pragma once

#include "platform/sdk/ad_sdks.h"
#include "platform/sdk/analytics_sdks.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/sdk/store_review_sdk.h"

namespace pellowin {

/// Our stand-ins for the ad, analytics, crash and store services. Nothing leaves the machine: ads are the game's own,
/// and what would be sent is written to the data directory. Game code reaches them as `Shared<Sdks>()`, and the app
/// delivers their `notices` at the start of every frame.
struct Sdks : Tracked {
    explicit Sdks(const Device& device)
        : crashReporter(device),
          appAnalytics(device, notices),
          designEvents(device),
          appEvents(device, notices),
          attribution(device, notices) {}

    NoticeQueue notices;
    CrashReporter crashReporter;

    AdStage adStage{notices};
    MediationSdk mediation{notices, adStage};
    PlacementSdk placements{notices, adStage};

    AppAnalyticsSdk appAnalytics;
    DesignEventSdk designEvents;
    AppEventsSdk appEvents;
    AttributionSdk attribution;

    StoreReviewSdk storeReview{notices};
};

}  // namespace pellowin
