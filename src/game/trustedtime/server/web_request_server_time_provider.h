#pragma once

#include "game/trustedtime/server/trusted_time_server_provider.h"

namespace pellowin {

class INetwork;
struct TrustedTimeConfig;

/// Asks time servers over HTTP, one after another until one answers, and starts with that one the next time.
class WebRequestServerTimeProvider final : public ITrustedTimeServerProvider {
public:
    struct Settings {
        std::vector<std::string> ServerUrls;
        int TimeoutSeconds = 0;  ///< 0 is none.
        int DiscoveryTimeoutSeconds = 0;
        bool DiagnosticsEnabled = false;

        /// With the URLs trimmed, blank and repeated ones dropped, and no time-out below 0.
        static Settings From(const TrustedTimeConfig& config);
        bool operator==(const Settings&) const = default;
    };

    WebRequestServerTimeProvider(Settings settings, std::shared_ptr<INetwork> network);

    const Settings& GetSettings() const { return settings; }

    Routine GetServerTimeAsync(std::string nonce, std::stop_token cancellation,
                               std::optional<TrustedTimeServerResponse>& answer) override;

private:
    std::vector<std::size_t> ReachableServersByPreference() const;
    int GetTimeoutSecondsForAttempt() const;
    Routine GetServerTimeFromUrlAsync(std::string url, std::string nonce, std::stop_token cancellation,
                                      std::optional<TrustedTimeServerResponse>& answer);

    Settings settings;
    std::shared_ptr<INetwork> network;
    std::optional<std::size_t> preferredServerIndex;  ///< The server that answered last.
};

}  // namespace pellowin
