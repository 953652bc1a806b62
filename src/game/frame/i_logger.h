#pragma once

#include <stdexcept>

namespace pellowin {

/// Ends an operation that needs content which the catalogue lists but cannot load. The catalogue has logged that
/// once, so it is not reported again.
class UnloadableContent final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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
        } catch (const UnloadableContent&) {
            return false;
        } catch (const std::exception& exception) {
            LogExeption(exception);
            return false;
        }
    }
};

}  // namespace pellowin
