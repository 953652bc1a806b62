#pragma once

#include "platform/sdk/journal.h"
#include "platform/sdk/notice_queue.h"

namespace pellowin {

/// Stands in for the service behind `FirebaseService`.
class AppAnalyticsSdk {
public:
    enum class DependencyStatus { Available = 0, UnavailableDisabled = 1, UnavailableOther = 7 };
    enum class Verbosity { Info, Debug };

    /// The outcome of the start-up check. With a `failure` the check itself broke down.
    struct Check {
        DependencyStatus status = DependencyStatus::Available;
        std::optional<std::string> failure;
    };

    AppAnalyticsSdk(const Device& device, NoticeQueue& notices) : journal(device, "firebase"), notices(notices) {}

    void CheckAndFixDependencies(std::function<void(const Check&)> onDone);
    void SetCollectionEnabled(bool value) { isCollecting = value; }
    void LogEvent(std::string_view name, const EventParameters& parameters);

    Journal journal;
    /// What the check will find.
    Check dependencies;
    Verbosity logLevel = Verbosity::Info;

private:
    NoticeQueue& notices;
    bool isCollecting = false;
};

/// Stands in for the service behind `GameAnalyticsService`.
class DesignEventSdk {
public:
    explicit DesignEventSdk(const Device& device) : journal(device, "gameanalytics") {}

    bool IsInitializeCalled() const { return isInitializeCalled; }
    void Initialize() { isInitializeCalled = true; }
    void NewDesignEvent(std::string_view id, const EventParameters& customFields) { journal.Append(id, customFields); }

    Journal journal;

private:
    bool isInitializeCalled = false;
};

/// Stands in for the service behind `FacebookService`.
class AppEventsSdk {
public:
    struct Privacy {
        bool autoLogAppEvents = false;
        bool collectAdvertiserId = false;
        bool limitEventUsage = true;
    };

    AppEventsSdk(const Device& device, NoticeQueue& notices) : journal(device, "facebook"), notices(notices) {}

    bool IsInitialized() const { return isInitialized; }
    /// `onDone` comes whether or not it worked.
    void Initialize(std::function<void()> onDone);
    void ActivateApp() { journal.Append("activate_app"); }
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum, EventParameters parameters);

    Journal journal;
    Privacy privacy;
    /// While false, it fails to start.
    bool canStart = true;

private:
    NoticeQueue& notices;
    bool isInitialized = false;
};

/// Hears where an install or a launch came from. Each notice is a text.
class IAttributionReceiver {
public:
    virtual ~IAttributionReceiver() = default;

    virtual void OnConversionDataSuccess(std::string_view conversionData) = 0;
    virtual void OnConversionDataFail(std::string_view error) = 0;
    virtual void OnAppOpenAttribution(std::string_view attribution) = 0;
    virtual void OnAppOpenAttributionFailure(std::string_view error) = 0;
};

/// Stands in for the service behind `AppsFlyerService`. It answers every request, in order.
class AttributionSdk {
public:
    static constexpr std::string_view kPluginVersion = "1.0.0";
    static constexpr int kStatusOk = 200;

    struct Response {
        int statusCode = kStatusOk;
        std::string errorDescription;
    };

    AttributionSdk(const Device& device, NoticeQueue& notices) : journal(device, "appsflyer"), notices(notices) {}

    /// Throws `PlatformError` without a developer key.
    void Initialize(std::string_view devKey, Ref<IAttributionReceiver> attributionReceiver);
    void EnableConsentDataCollection() { collectsConsentData = true; }
    void Start();
    /// Every value is a text.
    void SendEvent(std::string_view name, const EventParameters& values);
    void WriteLog(std::string_view source, std::string_view text);
    /// The members of a notice that is a JSON object, as texts.
    static EventParameters ParseNotice(std::string_view text);

    /// An answer that makes no sense comes empty.
    Signal<const std::optional<Response>&> OnStartResponse;
    Signal<const std::optional<Response>&> OnEventResponse;
    Journal journal;
    /// What requests are answered with.
    std::optional<Response> response = Response{kStatusOk, {}};

private:
    NoticeQueue& notices;
    Ref<IAttributionReceiver> receiver;
    bool collectsConsentData = false;
};

}  // namespace pellowin
