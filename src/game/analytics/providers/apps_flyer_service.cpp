/*
 * Sends events to the attribution SDK, matches its responses to them, and reports the service's
 * own startup and the attribution callbacks to Firebase. Setup has to come before Initialize.
 * Events logged before that wait in queuedEvents, which Initialize sends on success and fails on
 * error. A sent event stays in pendingEvents until a response arrives, and Notify then tells the
 * event's own callback and the service's listeners. Dispose fails what is still in either list.
 */
#include "game/analytics/providers/apps_flyer_service.h"

#include "core/log.h"
#include "core/utf8.h"
#include "engine/scene/scene.h"
#include "game/analytics/providers/firebase_service.h"
#include "platform/sdk/sdks.h"

namespace pellowin {
namespace {

// Counted in characters and not in bytes, since Limited cuts with FirstCharacters.
constexpr std::size_t FirebaseParameterValueMaxLength = 100;
constexpr std::string_view InitializationResultSuccessEventName = "appsflyer_init_success";
constexpr std::string_view InitializationResultFailEventName = "appsflyer_init_fail";
constexpr std::string_view StartResultSuccessEventName = "appsflyer_start_success";
constexpr std::string_view StartResultFailEventName = "appsflyer_start_fail";
constexpr std::string_view kInvalidEventResponse = "AppsFlyer returned an invalid in-app event response.";
constexpr std::string_view kRetiredNotice = "This method was replaced by UDL. This is a fake call.";

AttributionSdk& Sdk() {
    return Shared<Sdks>().attribution;
}

std::string Limited(std::string_view text) {
    return std::string(FirstCharacters(text, FirebaseParameterValueMaxLength));
}

}  // namespace

// Initialize hands DevKey to the SDK, and without a reporter Report sends nothing.
void AppsFlyerService::Setup(FirebaseService* statusReporter, std::string devKey) {
    firebase = statusReporter;
    DevKey = std::move(devKey);
}

void AppsFlyerService::Initialize() {
    if (isInited) return;
    AttributionSdk& sdk = Sdk();
    // Removed before they are added, so that a repeated attempt does not leave a handler
    // registered twice.
    StopListening();
    sdk.OnStartResponse.Add(this, &AppsFlyerService::OnStartResponse);
    sdk.OnEventResponse.Add(this, &AppsFlyerService::OnEventResponse);

    try {
        sdk.Initialize(DevKey, this);
        sdk.EnableConsentDataCollection();
        // The handlers are in place by now, so a response raised inside Start is heard.
        sdk.Start();
    } catch (const std::exception& failure) {
        FailInitialization(failure.what());
        return;
    }
    // Set before the queue is sent, so that an event logged from a callback goes straight out and
    // not back into the queue.
    isInited = true;
    ReportStatus(InitializationResultSuccessEventName);
    for (const QueuedOperation& operation : queuedEvents.TakeAll()) Send(operation);
}

// The service stays uninitialised, so Initialize can be tried again, but the events queued so far
// are failed here and not kept for that attempt.
void AppsFlyerService::FailInitialization(const std::string& error) {
    StopListening();
    Log::Error("AppsFlyer was not initialized: {}", error);
    ReportStatus(InitializationResultFailEventName, {{"error_description", Limited(error)}});
    FailQueued(error);
}

void AppsFlyerService::Dispose() {
    StopListening();
    // The list is swapped out first, so that callbacks cannot change it while it is being walked.
    for (const PendingEvent& event : std::exchange(pendingEvents, {})) {
        Notify(event, LocalValidationErrorCode, "AppsFlyer service was disposed before the event response arrived.");
    }
    FailQueued("AppsFlyer service was disposed before initialization completed.");
    isInited = false;
}

void AppsFlyerService::StopListening() {
    Sdk().OnStartResponse.Remove(this);
    Sdk().OnEventResponse.Remove(this);
}

void AppsFlyerService::LogEvent(std::string_view eventName, const EventParameters& parameters) {
    LogEvent(eventName, parameters, {}, {});
}

// A blank name fails at once. Otherwise the event is sent if the service is initialised, and
// queued if it is not; when the queue is full the new event fails and those already waiting stay.
void AppsFlyerService::LogEvent(std::string_view eventName, const EventParameters& parameters, ResultCallback onSuccess,
                                ResultCallback onFailure) {
    QueuedOperation operation{{std::string(Trim(eventName)), std::move(onSuccess), std::move(onFailure)}};
    // Values become text now, so a queued event does not depend on the caller's parameters.
    for (const auto& [name, value] : parameters) operation.texts.emplace_back(name, TextOf(value));

    if (IsBlank(eventName)) {
        Notify(operation.event, LocalValidationErrorCode, "Event name is empty.");
    } else if (isInited) {
        Send(operation);
    } else if (!queuedEvents.Add(operation)) {
        Notify(operation.event, LocalValidationErrorCode, "AppsFlyer event queue is full.");
    }
}

void AppsFlyerService::Send(const QueuedOperation& operation) {
    // Added before the call, because a response may come during it and has to find the event
    // waiting.
    pendingEvents.push_back(operation.event);
    try {
        Sdk().SendEvent(operation.event.EventName, operation.texts);
    } catch (const std::exception& failure) {
        // A call that threw is taken to bring no response. Left in the list, the entry would be
        // given the response meant for a later event.
        pendingEvents.pop_back();
        Notify(operation.event, LocalValidationErrorCode, failure.what());
    }
}

void AppsFlyerService::OnStartResponse(const Response& response) {
    // The handler removes itself, so just the first start response is reported.
    Sdk().OnStartResponse.Remove(this);
    // An empty response is reported as a failure with the local error code.
    const auto [statusCode, description] = response.value_or(
        AttributionSdk::Response{LocalValidationErrorCode, "AppsFlyer returned an invalid start response."});

    if (statusCode == AttributionSdk::kStatusOk) {
        ReportStatus(StartResultSuccessEventName);
    } else {
        ReportStatus(StartResultFailEventName,
                     {{"status_code", std::int64_t{statusCode}}, {"error_description", Limited(description)}});
    }
}

// Responses are matched by order alone: with A and B sent in that order, the next response is
// taken as A's and the one after it as B's.
void AppsFlyerService::OnEventResponse(const Response& response) {
    if (pendingEvents.empty()) {
        if (response) {
            Log::Warning("AppsFlyer returned an event response with no pending event. status={}", response->statusCode);
        } else {
            Log::Write(LogLevel::Error, kInvalidEventResponse);
        }
        return;
    }

    const PendingEvent oldest = std::move(pendingEvents.front());
    // Removed before Notify, whose callbacks may log further events and so change the list.
    pendingEvents.pop_front();
    if (response) {
        Notify(oldest, response->statusCode, response->errorDescription);
    } else {
        Notify(oldest, LocalValidationErrorCode, kInvalidEventResponse);
    }
}

void AppsFlyerService::Notify(const PendingEvent& event, int statusCode, std::string_view description) const {
    const AppsFlyerEventResult result{event.EventName, statusCode, std::string(description)};
    const ResultCallback& callback = result.IsSuccess() ? event.OnSuccess : event.OnFailure;
    // The callback and the listeners are guarded apart, so that a failure in the first does not
    // keep the second from hearing the result.
    if (callback) Guarded([&] { callback(result); });
    Guarded([&] { (result.IsSuccess() ? EventSentSuccessfully : EventSendFailed).Invoke(result); });
}

void AppsFlyerService::FailQueued(std::string_view error) {
    const std::vector<QueuedOperation> waiting = queuedEvents.TakeAll();
    // One log line covers the whole batch, while each event still gets its own failure result.
    if (!waiting.empty()) Log::Write(LogLevel::Error, error);
    for (const QueuedOperation& operation : waiting) Notify(operation.event, LocalValidationErrorCode, error);
}

void AppsFlyerService::OnConversionDataSuccess(std::string_view conversionData) {
    Sdk().WriteLog("onConversionDataSuccess", conversionData);
    Report("onConversionDataSuccess", AttributionSdk::ParseNotice(conversionData));
}

void AppsFlyerService::OnConversionDataFail(std::string_view error) {
    Sdk().WriteLog("onConversionDataFail", error);
    Report("onConversionDataFail", {{"error", std::string(error)}});
}

void AppsFlyerService::OnAppOpenAttribution(std::string_view attribution) {
    // The log gets the fixed notice, and the payload itself goes to Firebase.
    Sdk().WriteLog("onAppOpenAttribution", kRetiredNotice);
    Report("onAppOpenAttribution", {{"attribution", std::string(attribution)}});
}

void AppsFlyerService::OnAppOpenAttributionFailure(std::string_view error) {
    Sdk().WriteLog("onAppOpenAttributionFailure", kRetiredNotice);
    Report("onAppOpenAttributionFailure", {{"error", std::string(error)}});
}

void AppsFlyerService::ReportStatus(std::string_view eventName, EventParameters parameters) const {
    parameters.emplace_back("sdk_version", Limited(AttributionSdk::kPluginVersion));
    Report(eventName, parameters);
}

// Goes straight to Firebase, past AnalyticsManager's queue and its cleaning of names, so a new
// event name used here has to be well formed as written.
void AppsFlyerService::Report(std::string_view eventName, const EventParameters& parameters) const {
    if (firebase) firebase->LogEvent(eventName, parameters);
}

}  // namespace pellowin
