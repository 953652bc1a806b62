#include "platform/app_info.h"

#include <sys/utsname.h>

#include <fstream>

namespace pellowin {
namespace {

/// The product name that the firmware gives, or else the kind of processor.
std::string ReadDeviceModel() {
    std::ifstream firmware("/sys/class/dmi/id/product_name");
    if (std::string model; std::getline(firmware, model) && !model.empty()) return model;
    utsname system{};
    return uname(&system) == 0 ? system.machine : "unknown";
}

}  // namespace

AppInfo AppInfo::Current() {
    return {.version = PELLOWIN_VERSION,
            .identifier = "com.marrowick.pellowin",
            .platformName = "Linux",
            .deviceModel = ReadDeviceModel()};
}

}  // namespace pellowin
