#pragma once

#include <exception>

#include "platform/sdk/journal.h"

namespace pellowin {

/// Stands in for the crash reporting service.
class CrashReporter {
public:
    explicit CrashReporter(const Device& device) : journal(device, "crashes") {}

    /// A report of something that the game survived.
    void LogException(const std::exception& exception) { Report(exception, "non_fatal"); }

    void SetReportUncaughtExceptionsAsFatal(bool value) { areUncaughtFatal = value; }
    /// A report of something that the game's own code did not catch.
    void LogUncaughtException(const std::exception& exception) {
        Report(exception, areUncaughtFatal ? "fatal" : "non_fatal");
    }

    /// With the message of each report.
    Signal<std::string_view> OnReport;

private:
    void Report(const std::exception& exception, std::string_view kind) {
        journal.Append(kind, {{"message", exception.what()}});
        OnReport.Invoke(exception.what());
    }

    Journal journal;
    bool areUncaughtFatal = false;
};

}  // namespace pellowin
