/*
 * Schedules notifications on a simulated clock and checks which ones reach the display.
 */
#include <gmock/gmock.h>

#include "platform/simulated/simulated_device.h"

namespace pellowin {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Key;

TEST(NotificationCenter, ShowsOnlyWhatFallsDueInTheBackground) {
    const SimulatedDevice device;
    NotificationCenter& center = *device.notifications;
    const auto scheduleIn = [&](std::int64_t ms) {
        return center.Schedule({.fireTimeMs = device.clock->WallClockMs() + ms});
    };
    // The first falls due in the foreground and is dropped. Of the two at 2000 one is cancelled,
    // and 2001 is still one millisecond away at the check.
    scheduleIn(1000);
    const int dueInBackground = scheduleIn(2000);
    center.Cancel(scheduleIn(2000));
    scheduleIn(2001);

    device.clock->Advance(1s);
    center.Update(false);
    device.clock->Advance(1s);
    center.Update(true);
    EXPECT_THAT(device.display->showing, ElementsAre(Key(dueInBackground)));

    // Also drops the one still waiting, which would otherwise show a second later.
    center.CancelAll();
    device.clock->Advance(1s);
    center.Update(true);
    EXPECT_TRUE(device.display->showing.empty());
}

}  // namespace
}  // namespace pellowin
