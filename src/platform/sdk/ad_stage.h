#pragma once

#include "core/signal.h"
#include "platform/sdk/notice_queue.h"

namespace pellowin {

/// What becomes of an ad. A player always gets `Watch`, and skips by hand.
enum class AdConduct {
    Watch,  ///< It runs to its end.
    Skip,   ///< It closes early.
    Fail,   ///< It turns out not to be there.
    Hang,   ///< It comes on screen and goes, but its network never says it closed.
};

/// Where the ad networks put their ads on screen. The game draws them: it listens to `OnAdRequested` and reports back.
class AdStage {
public:
    /// The network's side of one show.
    struct Show {
        std::function<void()> onDisplayed;
        std::function<void(bool watched)> onClosed;
    };

    explicit AdStage(NoticeQueue& notices) : notices(notices) {}

    void Present(Show show);
    void ReportDisplayed();
    void ReportClosed(bool watched);

    Signal<> OnAdRequested;
    AdConduct conduct = AdConduct::Watch;

private:
    NoticeQueue& notices;
    Show current;
};

}  // namespace pellowin
