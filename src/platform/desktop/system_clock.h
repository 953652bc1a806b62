#pragma once

#include "platform/clock.h"

namespace pellowin {

/// The kernel's clocks. Linux counts no boots, so the boot count is a digest of its random boot id.
class SystemClock final : public IClock {
public:
    std::int64_t WallClockMs() const override;
    std::int64_t ElapsedRealtimeMs() const override;
    std::optional<std::int32_t> BootCount() const override;
    std::int64_t UtcOffsetMs(std::int64_t unixMs) const override;
};

}  // namespace pellowin
