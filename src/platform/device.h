#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/app_info.h"
#include "platform/clock.h"
#include "platform/graphics_report.h"
#include "platform/haptics.h"
#include "platform/key_storage.h"
#include "platform/network.h"
#include "platform/notification_center.h"
#include "platform/preferences.h"

namespace pellowin {

/// What the game asks of the system around its window.
class ISystemShell {
public:
    virtual ~ISystemShell() = default;

    /// Hands a link to the program that the player uses for its kind, without waiting for that program.
    virtual void OpenUrl(const std::string& url) = 0;

    /// Whether the screen is kept from going to sleep; at first it is not.
    virtual void SetKeepScreenAwake(bool keepAwake) = 0;
};

/// Everything of the machine that the game uses apart from its window, and what that window's graphics can do. The app
/// makes one, with `MakeDesktopDevice` or from a `SimulatedDevice`, and game code reaches it as `Shared<Device>()`.
/// Copies refer to the same device.
struct Device {
    AppInfo app;
    std::shared_ptr<Preferences> preferences;
    std::shared_ptr<IKeyStorage> keys;
    std::shared_ptr<IClock> clock;
    std::shared_ptr<INetwork> network;
    std::shared_ptr<NotificationCenter> notifications;
    std::shared_ptr<IHaptics> haptics;
    std::shared_ptr<ISystemShell> shell;
    std::shared_ptr<const GraphicsReport> graphics = std::make_shared<const GraphicsReport>();
    /// Where analytics events and crash reports are written. Without one they are dropped.
    std::filesystem::path analyticsFolder;
};

}  // namespace pellowin
