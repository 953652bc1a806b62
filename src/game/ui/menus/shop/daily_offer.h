#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/object.h"

namespace pellowin {

class Button;
class IAdsManager;
class IPlayerProfileManager;
class RecordProfile;
class Text;

/// A card that gives something for a rewarded ad, a limited number of times in each ad window. Its `adCount` shows the
/// uses left, and once they are gone counts down to the next window.
class DailyOffer : public Component {
public:
    /// Answers the seconds until the window ends.
    using RemindTime = std::function<std::int64_t()>;

    void Fields(FieldList& fields) override;

protected:
    void Connect(IAdsManager& ads, IPlayerProfileManager& profileManager);
    void ShowUses(int used, int limit, RemindTime getRemindTime);
    /// The button works while a use is left and an ad is loaded.
    virtual void RefreshButton();

    Ref<Button> BuyButton;
    IAdsManager* adsManager = nullptr;
    RecordProfile* recordProfile = nullptr;
    /// A use is left.
    bool isInteractable = false;
    std::int64_t remindTime = 0;

private:
    void OnUpdate() override;
    void StepCountdown();

    Ref<Text> adCount;
    /// Optional: shown during the countdown.
    Ref<Object> waitIcon;

    RemindTime GetRemindTime;
    /// The window in which the uses were counted.
    int startNumber = 0;
    bool isInited = false;
    Seconds timer = 0;
};

}  // namespace pellowin
