#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/sdk/ad_stage.h"

namespace pellowin {

enum class AdFormat { Interstitial, Rewarded };

/// What the two ad networks have in common: a stock of loaded ads by id, each good for one show.
class AdNetworkSdk {
public:
    AdNetworkSdk(NoticeQueue& notices, AdStage& stage) : notices(notices), stage(stage) {}

    bool IsReady(const std::string& id) const { return loaded.contains(id) && stage.conduct != AdConduct::Fail; }
    void SetLogging(bool value) { isLogging = value; }

    /// While false, every load fails.
    bool hasFill = true;

protected:
    static constexpr std::string_view kNoFill = "No fill";

    /// Answers on a later frame, and never before the network is started.
    void Fetch(const std::string& id, AdFormat format, std::function<void(bool isLoaded)> answer);
    /// Takes the ad out of the stock. Nothing when it is not ready.
    std::optional<AdFormat> Take(const std::string& id);

    NoticeQueue& notices;
    AdStage& stage;
    bool isStarted = false;

private:
    std::map<std::string, AdFormat> loaded;
    bool isLogging = true;
};

/// Stands in for the mediation service behind `ApplovinAdProvider`.
class MediationSdk final : public AdNetworkSdk {
public:
    struct AdInfo {
        std::string adUnit;
        std::string placement;
        std::string network;
        std::string format;
        double revenue = 0;  ///< In US dollars.
    };

    using AdNetworkSdk::AdNetworkSdk;

    void Initialize() { isStarted = true; }
    void Load(AdFormat format, const std::string& unitId);
    void Show(const std::string& unitId, std::string_view placement);

    Signal<AdFormat> OnLoaded;
    /// With the error's message.
    Signal<AdFormat, std::string_view> OnLoadFailed;
    Signal<AdFormat> OnDisplayed;
    /// It comes before `OnHidden`.
    Signal<> OnRewardReceived;
    Signal<AdFormat> OnHidden;
    Signal<const AdInfo&> OnRevenuePaid;
};

/// Stands in for the ad network behind `AdiveryAdProvider`. Every notice names the placement it is about.
class PlacementSdk final : public AdNetworkSdk {
public:
    struct Error {
        std::string placementId;
        std::string reason;
    };

    using AdNetworkSdk::AdNetworkSdk;

    void Configure(std::string_view appId) { isStarted = !appId.empty(); }
    void Prepare(AdFormat format, const std::string& placementId);
    void Show(const std::string& placementId);

    /// Whether it runs on this kind of device.
    bool isSupported = true;

    /// An error may come without its record.
    Signal<const std::optional<Error>&> OnError;
    Signal<AdFormat, std::string_view> OnLoaded;
    Signal<AdFormat, std::string_view> OnShown;
    /// With whether the reward was earned.
    Signal<AdFormat, std::string_view, bool> OnClosed;
};

}  // namespace pellowin
