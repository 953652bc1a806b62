#pragma once

#include <map>
#include <vector>

#include "platform/device.h"
#include "platform/simulated/simulated_clock.h"
#include "platform/simulated/simulated_network.h"

namespace pellowin {

class DataDirectory;

/// Secrets that are kept in memory.
class MemoryKeyStorage final : public IKeyStorage {
public:
    std::optional<std::string> Load(const std::string& name) const override;
    bool Save(const std::string& name, const std::string& secret) override;

private:
    std::map<std::string, std::string> secrets;
};

/// Notes which notifications are showing.
class RecordedNotifications final : public INotificationDisplay {
public:
    void Show(int id, const NotificationChannel&, const Notification& notification) override {
        showing[id] = notification;
    }
    void Withdraw(int id) override { showing.erase(id); }

    std::map<int, Notification> showing;
};

/// Notes each vibration.
class RecordedHaptics final : public IHaptics {
public:
    bool Connect() override { return present; }
    int ApiLevel() const override { return apiLevel; }
    void PerformHapticFeedback(HapticConstant constant) override { performed.push_back(constant); }

    bool present = true;
    int apiLevel = kConfirmAndRejectApiLevel;
    std::vector<HapticConstant> performed;
};

/// Notes what the game asks of the system, and opens nothing.
class RecordedShell final : public ISystemShell {
public:
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void SetKeepScreenAwake(bool keepAwake) override { keepsScreenAwake = keepAwake; }

    std::vector<std::string> openedUrls;
    bool keepsScreenAwake = false;
};

/// A device for tests and the scripted player: they steer its clock and network, and read what the game did to it.
struct SimulatedDevice {
    /// Keeps the player's data in memory.
    SimulatedDevice();

    /// Keeps the player's data in `directory`, as the real device does.
    explicit SimulatedDevice(const DataDirectory& directory);

    /// The game's view of this device.
    Device AsDevice() const;

    std::shared_ptr<Preferences> preferences;
    std::shared_ptr<IKeyStorage> keys;
    std::shared_ptr<SimulatedClock> clock = std::make_shared<SimulatedClock>();
    std::shared_ptr<SimulatedNetwork> network = std::make_shared<SimulatedNetwork>(clock);
    std::shared_ptr<RecordedNotifications> display = std::make_shared<RecordedNotifications>();
    std::shared_ptr<NotificationCenter> notifications = std::make_shared<NotificationCenter>(clock, display);
    std::shared_ptr<RecordedHaptics> haptics = std::make_shared<RecordedHaptics>();
    std::shared_ptr<RecordedShell> shell = std::make_shared<RecordedShell>();
    /// What its graphics can do, which a test may change at any time.
    std::shared_ptr<GraphicsReport> graphics = std::make_shared<GraphicsReport>();
    std::filesystem::path analyticsFolder;
};

}  // namespace pellowin
