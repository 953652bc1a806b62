#pragma once

#include "core/ref.h"

namespace pellowin {

class IEventBus;
class IPlayerProfileManager;
class IScreenManager;
class RecordProfile;

/// Decides when the player is asked for a rating, and records what came of it. Unasked, the popup shows only once: on
/// the battle screen, after a checkpoint has fallen.
class RateUsListener final : public Tracked {
public:
    RateUsListener(IEventBus& eventBus, IPlayerProfileManager& playerProfile, IScreenManager& screenManager);

private:
    void PromptIfDue();
    void ShowPopup();
    void CountShowing();
    void MarkRated();

    IPlayerProfileManager& playerProfile;
    IScreenManager& screenManager;
    RecordProfile& record;
};

}  // namespace pellowin
