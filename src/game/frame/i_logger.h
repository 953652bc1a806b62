#pragma once

#include <exception>

namespace pellowin {

/// Where services report the exceptions that they catch.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void LogExeption(const std::exception& exception) = 0;

    /// Runs `action` and reports what it throws. Answers whether it came to its end.
    template <class Action>
    bool Try(Action&& action) {
        try {
            action();
            return true;
        } catch (const std::exception& exception) {
            LogExeption(exception);
            return false;
        }
    }
};

}  // namespace pellowin
