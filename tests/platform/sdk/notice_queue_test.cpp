/*
 * Checks that a NoticeQueue holds posted calls until Deliver runs them, and that the services in
 * Sdks answer through such a queue. Both tests note what they hear in a vector, expect it to be
 * empty after the requests, then deliver and compare the order.
 */
#include <gmock/gmock.h>

#include "platform/device.h"
#include "platform/sdk/sdks.h"
#include "support/captured_log.h"

namespace pellowin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(NoticeQueue, ANoticePostedWhileDeliveringWaitsAndOneThatThrowsStopsNoOther) {
    const CapturedLog log;
    NoticeQueue notices;
    std::vector<std::string> heard;
    notices.Post([&] {
        heard.emplace_back("first");
        // Posted from inside a running notice, so it must miss the delivery under way: the first
        // Deliver leaves it out of `heard`, the second adds it. If Deliver drained the queue until
        // empty, a notice that posts itself again would never let it return.
        notices.Post([&] { heard.emplace_back("its answer"); });
    });
    notices.Post([] { throw std::runtime_error("a broken notice"); });
    notices.Post([&] { heard.emplace_back("after the broken one"); });
    EXPECT_THAT(heard, IsEmpty());

    notices.Deliver();
    EXPECT_THAT(heard, ElementsAre("first", "after the broken one"));
    // The exception does not leave Deliver. Its text reaches the log once instead.
    EXPECT_EQ(log.Count("a broken notice"), 1);
    notices.Deliver();
    EXPECT_THAT(heard, ElementsAre("first", "after the broken one", "its answer"));
}

/// Every outside service answers on a later delivery, never inside the call that asked.
TEST(NoticeQueue, NoServiceAnswersInsideTheCall) {
    Sdks sdks(Device{});
    const Tracked owner;
    std::vector<std::string> heard;
    // Each callback keeps its own copy of `what` and takes any arguments, so one helper fits
    // events of different signatures.
    const auto note = [&heard](std::string what) { return [&heard, what](auto&&...) { heard.push_back(what); }; };

    sdks.mediation.OnLoaded.Add(&owner, note("mediation loaded"));
    sdks.mediation.Initialize();
    sdks.mediation.Load(AdFormat::Rewarded, "unit");
    sdks.placements.OnLoaded.Add(&owner, note("placement loaded"));
    sdks.placements.Configure("app");
    sdks.placements.Prepare(AdFormat::Rewarded, "placement");
    sdks.adStage.OnAdRequested.Add(&owner, note("ad requested"));
    sdks.adStage.Present({});
    sdks.appAnalytics.CheckAndFixDependencies(note("dependencies checked"));
    sdks.appEvents.Initialize(note("app events started"));
    sdks.attribution.OnStartResponse.Add(&owner, note("attribution started"));
    sdks.attribution.OnEventResponse.Add(&owner, note("attribution answered"));
    sdks.attribution.Start();
    sdks.attribution.SendEvent("Event", {});
    sdks.storeReview.RequestReviewFlow(note("review answered"));
    EXPECT_THAT(heard, IsEmpty());

    sdks.notices.Deliver();
    // A single delivery brings all eight answers, in the order of the requests above.
    EXPECT_THAT(heard,
                ElementsAre("mediation loaded", "placement loaded", "ad requested", "dependencies checked",
                            "app events started", "attribution started", "attribution answered", "review answered"));
}

}  // namespace
}  // namespace pellowin
