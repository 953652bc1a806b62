#pragma once

#include <exception>
#include <map>

#include "platform/sdk/journal.h"

namespace pellowin {

/// Stands in for the crash reporting service.
class CrashReporter {
public:
    explicit CrashReporter(const Device& device) : journal(device, "crashes") {}

    /// Goes with every later report.
    void SetCustomKey(const std::string& key, std::string value) { customKeys[key] = std::move(value); }
    /// A line that tells what led up to a report.
    void Log(std::string line) { journal.Append("log", {{"message", std::move(line)}}); }

    /// A report of something that the game survived.
    void LogException(const std::exception& exception) { Report(exception, "non_fatal"); }

    void SetReportUncaughtExceptionsAsFatal(bool value) { areUncaughtFatal = value; }
    /// A report of something that the game's own code did not catch.
    void LogUncaughtException(const std::exception& exception) {
        Report(exception, areUncaughtFatal ? "fatal" : "non_fatal");
    }

    /// With the message of each report.
    Signal<std::string_view> OnReport;
    Journal journal;

private:
    void Report(const std::exception& exception, std::string_view kind) {
        EventParameters parameters{{"message", exception.what()}};
        parameters.insert(parameters.end(), customKeys.begin(), customKeys.end());
        journal.Append(kind, parameters);
        OnReport.Invoke(exception.what());
    }

    std::map<std::string, std::string> customKeys;
    bool areUncaughtFatal = false;
};

}  // namespace pellowin
