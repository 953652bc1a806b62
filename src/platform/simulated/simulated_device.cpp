/*
 * Assembles a device from simulated parts, with the player's data either in memory or in a data
 * directory, and hands it to the game as a `Device`.
 */
#include "platform/simulated/simulated_device.h"

#include "platform/data_directory.h"

namespace pellowin {

std::optional<std::string> MemoryKeyStorage::Load(const std::string& name) const {
    const auto found = secrets.find(name);
    if (found == secrets.end()) return std::nullopt;
    return found->second;
}

bool MemoryKeyStorage::Save(const std::string& name, const std::string& secret) {
    secrets[name] = secret;
    return true;
}

// Leaves `analyticsFolder` empty, so journals made for this device write no file.
SimulatedDevice::SimulatedDevice()
    : preferences(std::make_shared<Preferences>(Preferences::InMemory{})), keys(std::make_shared<MemoryKeyStorage>()) {}

SimulatedDevice::SimulatedDevice(const DataDirectory& directory)
    : preferences(std::make_shared<Preferences>(directory.PreferencesFile())),
      keys(std::make_shared<FileKeyStorage>(directory.KeyFolder())),
      analyticsFolder(directory.AnalyticsFolder()) {}

// Passes on the shared parts themselves, so a test that moves `clock` or cuts `network` steers
// what the game sees. `display` is left out because `notifications` already holds it.
Device SimulatedDevice::AsDevice() const {
    return {.app = AppInfo::Current(),
            .preferences = preferences,
            .keys = keys,
            .clock = clock,
            .network = network,
            .notifications = notifications,
            .haptics = haptics,
            .shell = shell,
            .graphics = graphics,
            .analyticsFolder = analyticsFolder};
}

}  // namespace pellowin
