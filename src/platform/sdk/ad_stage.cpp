/*
 * Keeps the callbacks of the current ad show and hands them to the notice queue, so they run after
 * the reporting call returns.
 */
#include "platform/sdk/ad_stage.h"

#include <utility>

namespace pellowin {

void AdStage::Present(Show show) {
    current = std::move(show);
    notices.Post([this] { OnAdRequested.Invoke(); });
}

void AdStage::ReportDisplayed() {
    if (current.onDisplayed) notices.Post(current.onDisplayed);
}

void AdStage::ReportClosed(bool watched) {
    // Emptying `current` first makes a second close report do nothing, even after a hung ad.
    const auto onClosed = std::exchange(current, {}).onClosed;
    if (onClosed && conduct != AdConduct::Hang) notices.Post([=] { onClosed(watched); });
}

}  // namespace pellowin
