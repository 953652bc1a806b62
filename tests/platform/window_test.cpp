/*
 * Checks how the default window size is chosen and how a Window starts and quits under different
 * SDL video settings. The tests change environment variables of the whole process, so each sets
 * what it needs before it builds its Window.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>

#include "platform/platform_error.h"
#include "platform/window.h"

namespace pellowin {
namespace {

TEST(Window, TheDefaultSizeIsTheLargestPortraitThatFits) {
    // A height of 1032 holds 64 whole steps of 9 x 16, which gives 576 x 1024. Below, the width is
    // the limit: 1080 / 9 = 120 steps, so 1080 x 1920.
    EXPECT_EQ(LargestPortraitSize({1920, 1032}), (WindowSize{576, 1024}));
    EXPECT_EQ(LargestPortraitSize({1080, 2400}), (WindowSize{1080, 1920}));
}

TEST(Window, WithoutADisplayItSaysSo) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    EXPECT_THAT([] { Window window({}); }, testing::ThrowsMessage<PlatformError>(testing::HasSubstr("no display")));
}

TEST(Window, TheOffscreenFormNeedsNoDisplay) {
    unsetenv("DISPLAY");
    const Window window({.size = WindowSize{360, 640}, .offscreen = true});
    EXPECT_EQ(window.Size(), (WindowSize{360, 640}));
}

TEST(Window, ATerminationSignalBecomesAQuitEvent) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // An ignored signal stays ignored in child processes, so a test runner could pass that on. The
    // reset comes before the Window is built.
    std::signal(SIGHUP, SIG_DFL);
    Window window({.size = WindowSize{180, 320}});

    for (const int signal : {SIGTERM, SIGHUP}) {
        std::raise(signal);
        // Polling until the queue is empty lets the second signal start its count from nothing.
        int quits = 0;
        while (const auto event = window.PollEvent()) quits += std::holds_alternative<QuitEvent>(*event);
        EXPECT_EQ(quits, 1) << signal;
    }
}

}  // namespace
}  // namespace pellowin
