#pragma once

#include <memory>

#include "platform/clock.h"

namespace pellowin {

/// The clocks that trusted time is reckoned from, in milliseconds.
class ITrustedTimePlatformClock {
public:
    virtual ~ITrustedTimePlatformClock() = default;

    /// Never decreases within one boot, and the player cannot set it.
    virtual std::int64_t ElapsedRealtimeMs() const = 0;
    virtual std::int64_t WallClockUnixMs() const = 0;
    virtual std::optional<int> TryGetBootCount() const = 0;
};

/// Reads them through the device's clock bridge, whose three readings follow Android's on every platform.
class AndroidTimeProvider final : public ITrustedTimePlatformClock {
public:
    explicit AndroidTimeProvider(std::shared_ptr<const IClock> bridge) : bridge(std::move(bridge)) {}

    std::int64_t ElapsedRealtimeMs() const override { return bridge->ElapsedRealtimeMs(); }
    std::int64_t WallClockUnixMs() const override { return bridge->WallClockMs(); }
    std::optional<int> TryGetBootCount() const override;

private:
    std::shared_ptr<const IClock> bridge;
};

}  // namespace pellowin
