#pragma once

#include "engine/scene/component.h"

namespace pellowin {

/// Sends the crash reporter a report of either kind. Actions: `SendNonFatalTest`, `ForceFatalCrash`.
class CrashlyticsTest final : public Component {
public:
    void Actions(ActionList& actions) override;

    static void SendNonFatalTest();
    /// Reports an uncaught exception, but lets the game live.
    static void ForceFatalCrash();

private:
    void OnCreate() override;
};

/// Sends a test app event. Action: `SendFakeTest`.
class FacebookTest final : public Component {
public:
    void Actions(ActionList& actions) override { actions.Add("SendFakeTest", SendFakeTest); }

    static void SendFakeTest();
};

}  // namespace pellowin
