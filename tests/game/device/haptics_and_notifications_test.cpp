/*
 * Checks vibration feedback and scheduled notifications against a fake device that records what it
 * was asked to do. The haptics tests read and clear that record between steps, while the
 * notification tests move time forward and look at what the display shows. Both cover the setting
 * or schedule that decides whether anything reaches the device at all.
 */
#include "game/data/data_types.h"
#include "game/data/profiles/player_profile_manager.h"
#include "game/device/haptics/vibration_manager.h"
#include "game/device/notification_service.h"
#include "support/scene_test.h"

namespace pellowin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using enum HapticConstant;

class HapticsTest : public SceneTest {
protected:
    HapticsTest() { AddDataTypes(Types()); }

    // Empties the record as it returns it, so each check sees only the feedback performed since
    // the last one.
    std::vector<HapticConstant> Felt() { return std::exchange(device.haptics->performed, {}); }
};

TEST_F(HapticsTest, TheSwitchGatesFeedbackAndGivesASampleWhenTurnedOn) {
    PlayerProfileManager profiles;
    VibrationManager vibration(profiles);

    vibration.SetVibrateEnable(false);
    vibration.Haptic(HapticFeedbackType::Heavy);
    EXPECT_THAT(Felt(), IsEmpty());
    EXPECT_THAT(device.preferences->GetString("SettingProfile"), testing::HasSubstr(R"("vibrationValue":false)"));

    vibration.SetVibrateEnable(true);
    EXPECT_THAT(Felt(), ElementsAre(KeyboardTap));
}

TEST_F(HapticsTest, APatternCutsOffTheLastAndGoesOnThroughAPause) {
    AndroidHapticFeedback feedback(*device.haptics);
    // With the time scale at 0, the pattern can finish only if it runs on unscaled time, as it
    // must while the game is paused.
    Time::SetScale(0);
    feedback.Play(HapticFeedbackType::HeroDeath);
    RunFrames();
    feedback.Play(HapticFeedbackType::BossKilled);
    RunSeconds(1);
    EXPECT_THAT(Felt(), ElementsAre(Reject, LongPress, LongPress, Confirm, ClockTick, Confirm));

    // Android has had Confirm and Reject only since API level 30, so on 29 older constants take
    // their place.
    device.haptics->apiLevel = 29;
    feedback.Play(HapticFeedbackType::Success);
    feedback.Play(HapticFeedbackType::Error);
    EXPECT_THAT(Felt(), ElementsAre(ContextClick, LongPress));
}

TEST_F(HapticsTest, AFailureIsAWarningAndTheNextFeedbackConnectsAfresh) {
    struct Broken final : IHaptics {
        // Counts the calls and returns the count as true, so connecting succeeds and only the
        // feedback itself fails. Two connections for two plays show that a failure drops the
        // connection, and the exception ends as a warning instead of reaching the caller.
        bool Connect() override { return ++connections; }
        int ApiLevel() const override { return 0; }
        void PerformHapticFeedback(HapticConstant) override { throw std::runtime_error("unplugged"); }
        int connections = 0;
    } bridge;
    AndroidHapticFeedback feedback(bridge);

    feedback.Play(HapticFeedbackType::Light);
    feedback.Play(HapticFeedbackType::Light);
    EXPECT_EQ(bridge.connections, 2);
    EXPECT_THAT(logged, Contains("Android haptic feedback failed: unplugged"));
}

using NotificationServiceTest = SceneTest;

TEST_F(NotificationServiceTest, ShowsOnlyWhatThisRunScheduledAndKeptAndOnlyWhenDue) {
    // This service is gone at the end of the statement and stands for a previous run. Its
    // notification would be due after 1 second but must not appear.
    NotificationService().AddNotification("Earlier run", "", 1);
    NotificationService service;
    const int kept = service.AddNotification("Energy", "Full", 2);
    service.CancelNotification(service.AddNotification("Cancelled", "", 1));
    EXPECT_THROW(service.AddNotification("Now", "", 0), std::invalid_argument);

    RunSeconds(1.5);
    device.notifications->Update(true);
    // At 1.5 seconds the earlier and the cancelled notifications would both be due, while Energy
    // is not due until 2.
    EXPECT_THAT(device.display->showing, IsEmpty());
    RunSeconds(1);
    device.notifications->Update(true);
    EXPECT_THAT(device.display->showing, ElementsAre(testing::Key(kept)));
}

}  // namespace
}  // namespace pellowin
