#pragma once

#include <string>

namespace pellowin {

/// What the app is and what it runs on.
struct AppInfo {
    std::string version;
    std::string identifier;
    std::string platformName;
    std::string deviceModel;

    static AppInfo Current();
};

}  // namespace pellowin
