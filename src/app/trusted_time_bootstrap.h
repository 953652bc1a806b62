#pragma once

#include "engine/scene/routine.h"
#include "game/trustedtime/trusted_time_task.h"

namespace pellowin {

/// The trusted clock's step of the start-up sequence. It must outlive start-up, since a slow first sync is watched
/// in the background.
class TrustedTimeBootstrap final : public Tracked {
public:
    static constexpr Seconds kTrustedTimeBootstrapBudgetSeconds = 2.5f;

    /// Without the settings asset it logs an error, and the app runs without a trusted clock.
    void StartTrustedTimeInitialization();

    /// Waits for the first sync, but no longer than `seconds` of real time. Its outcome is logged once, when it comes.
    Routine WaitForTrustedTimeBootstrapBudget(Seconds seconds = kTrustedTimeBootstrapBudgetSeconds);

private:
    Routine MonitorTrustedTimeInitialization();
    void LogTrustedTimeInitializationResult();

    TrustedTimeTask trustedTimeInitializeTask;
    bool trustedTimeCompletionLogged = false;
};

}  // namespace pellowin
