#pragma once

#include "engine/assets/asset_ref.h"
#include "game/trustedtime/signature/signature_verifier.h"
#include "game/trustedtime/trusted_time_config.h"
#include "game/trustedtime/trusted_time_task.h"

namespace pellowin {

/// The designer's settings of the trusted clock. The switches are for `TrustedTimeStartup`.
class TrustedTimeRuntimeSettings final : public Asset {
public:
    void Fields(FieldList& fields) override;

    /// `Config`, with the servers and keys that the environment names in place of its own.
    TrustedTimeConfig CreateConfig() const;

    /// Initializes the shared service by these settings.
    TrustedTimeTask InitializeTrustedTime(std::stop_token cancellation = {}) const;

    TrustedTimeConfig Config = TrustedTimeConfig::CreateDefault();
    AssetRef<TrustedTimeSignatureVerifierAsset> SignatureVerifier;
    bool InitializeOnCreate = true;
    bool PersistAcrossScenes = true;
    bool LogRuntimeEvents = true;
    bool ResetServiceWhenDestroyed = false;
};

}  // namespace pellowin
