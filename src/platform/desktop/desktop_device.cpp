/*
 * Assembles the services of the real machine into one `Device`. Files, keys and analytics get
 * their places from the data directory, and the system's link opener and screen saver are reached
 * through SDL.
 */
#include "platform/desktop/desktop_device.h"

#include <SDL.h>

#include "core/log.h"
#include "platform/data_directory.h"
#include "platform/desktop/curl_network.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/rumble_haptics.h"
#include "platform/desktop/system_clock.h"

namespace pellowin {
namespace {

class DesktopShell final : public ISystemShell {
public:
    /// SDL passes the link to the desktop's opener as a single argument, so no shell ever reads it.
    void OpenUrl(const std::string& url) override {
        // Failure is only logged, so the caller does not learn that no page opened.
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("A link could not be opened: {}", SDL_GetError());
    }

    void SetKeepScreenAwake(bool keepAwake) override {
        if (keepAwake) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }
};

}  // namespace

// Only paths are taken from `directory`. The caller must keep it alive while the device is in use,
// or the lock on the player's files ends early. The graphics report is copied.
Device MakeDesktopDevice(const DataDirectory& directory, const GraphicsReport& graphics) {
    // One instance serves both the device and the notification centre, so both read the same
    // clock.
    const auto clock = std::make_shared<SystemClock>();
    return {.app = AppInfo::Current(),
            .preferences = std::make_shared<Preferences>(directory.PreferencesFile()),
            .keys = std::make_shared<FileKeyStorage>(directory.KeyFolder()),
            .clock = clock,
            .network = std::make_shared<CurlNetwork>(),
            .notifications = std::make_shared<NotificationCenter>(clock, std::make_shared<DesktopNotifications>()),
            .haptics = std::make_shared<RumbleHaptics>(),
            .shell = std::make_shared<DesktopShell>(),
            .graphics = std::make_shared<const GraphicsReport>(graphics),
            .analyticsFolder = directory.AnalyticsFolder()};
}

}  // namespace pellowin
