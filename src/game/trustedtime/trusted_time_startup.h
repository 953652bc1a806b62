#pragma once

#include "engine/scene/component.h"
#include "game/trustedtime/trusted_time_runtime_settings.h"

namespace pellowin {

/// Starts the trusted clock by itself and logs its events, for a scene that has no start-up sequence.
class TrustedTimeStartup final : public Component {
public:
    void Fields(FieldList& fields) override { fields.Add("Settings", Settings); }

    /// Does nothing the second time.
    void Initialize();

    AssetRef<TrustedTimeRuntimeSettings> Settings;
    TrustedTimeTask InitializeTask;  ///< Null until `Initialize`.

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool CheckSettings() const;
    Routine AwaitInitialization();
    void SubscribeLogHandlers();

    std::stop_source destroyCancellation;
    bool initialized = false;
};

}  // namespace pellowin
