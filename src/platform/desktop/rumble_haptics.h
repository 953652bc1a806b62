#pragma once

#include <memory>

#include "platform/haptics.h"

namespace pellowin {

/// Plays haptic feedback on the first force-feedback device, such as a handheld's own motors or a game pad.
class RumbleHaptics final : public IHaptics {
public:
    RumbleHaptics();
    ~RumbleHaptics() override;

    bool Connect() override;
    int ApiLevel() const override { return kConfirmAndRejectApiLevel; }
    void PerformHapticFeedback(HapticConstant constant) override;

private:
    class Motor;
    std::unique_ptr<Motor> motor;  ///< None until looked for: the search is too slow to repeat for every feedback.
};

}  // namespace pellowin
