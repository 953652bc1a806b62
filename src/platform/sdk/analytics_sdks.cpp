#include "platform/sdk/analytics_sdks.h"

#include "core/json.h"
#include "core/log.h"
#include "platform/platform_error.h"

namespace pellowin {

void AppAnalyticsSdk::CheckAndFixDependencies(std::function<void(const Check&)> onDone) {
    // Reads `dependencies` at delivery, so a change made after this call still counts.
    notices.Post([this, onDone = std::move(onDone)] { onDone(dependencies); });
}

void AppAnalyticsSdk::LogEvent(std::string_view name, const EventParameters& parameters) {
    if (isCollecting) journal.Append(name, parameters);
}

void AppEventsSdk::Initialize(std::function<void()> onDone) {
    notices.Post([this, onDone = std::move(onDone)] {
        // Set just before `onDone`, so the callback can already read the outcome from
        // `IsInitialized`.
        isInitialized = canStart;
        onDone();
    });
}

void AppEventsSdk::LogAppEvent(std::string_view name, std::optional<float> valueToSum, EventParameters parameters) {
    if (valueToSum) parameters.emplace_back("value_to_sum", *valueToSum);
    journal.Append(name, parameters);
}

void AttributionSdk::Initialize(std::string_view devKey, Ref<IAttributionReceiver> attributionReceiver) {
    if (devKey.empty()) throw PlatformError("The developer key is missing.");
    receiver = attributionReceiver;
}

void AttributionSdk::Start() {
    journal.Append("start", {{"consent_data", collectsConsentData ? "true" : "false"}});
    // Copies `response` now, so a later change affects later requests only. Being posted first,
    // this answer arrives before the conversion data.
    notices.Post([this, answer = response] { OnStartResponse.Invoke(answer); });
    notices.Post([this] {
        if (receiver) receiver->OnConversionDataSuccess(R"({"source":"organic"})");
    });
}

void AttributionSdk::SendEvent(std::string_view name, const EventParameters& values) {
    journal.Append(name, values);
    notices.Post([this, answer = response] { OnEventResponse.Invoke(answer); });
}

void AttributionSdk::WriteLog(std::string_view source, std::string_view text) {
    Log::Info("Attribution {}: {}", source, text);
}

EventParameters AttributionSdk::ParseNotice(std::string_view text) {
    const DataNode notice = ParseJson(text);
    EventParameters members;
    for (const DataNode& member : notice.Members()) {
        // A nested object or array is kept as JSON text, while `{"source":"organic"}` gives the
        // single pair `source`, `organic`.
        members.emplace_back(member.key, member.IsScalar() ? member.text : PrintJson(member));
    }
    return members;
}

}  // namespace pellowin
