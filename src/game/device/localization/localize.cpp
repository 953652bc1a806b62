/*
 * Gives code without a `LocalizationManager` at hand a way to translate, through one shared
 * reference that `Init` sets.
 */
#include "game/device/localization/localize.h"

#include "engine/scene/scene.h"
#include "game/device/localization/localization_manager.h"
#include "game/frame/time_formatter.h"

namespace pellowin {
namespace {

struct RegisteredManager {
    Ref<LocalizationManager> localization;
};

}  // namespace

void LocalizationManagerExtensions::Init(LocalizationManager& manager) {
    Shared<RegisteredManager>().localization = &manager;
}

std::string Localize(std::string_view key) {
    const Ref<LocalizationManager>& manager = Shared<RegisteredManager>().localization;
    return manager ? manager->Get(key) : std::string(key);
}

std::string LocalizeDuration(std::int64_t totalSeconds) {
    std::string text;
    for (const char letter : TimeFormatter::ToPrettyTime(totalSeconds)) {
        // Lowercase letters are taken as units and the rest is copied: in "5m", "5" stays and "m"
        // becomes the text of `TIME_UNIT_m`.
        const bool isUnit = letter >= 'a' && letter <= 'z';
        text += isUnit ? Localize(std::string("TIME_UNIT_") + letter) : std::string(1, letter);
    }
    return text;
}

}  // namespace pellowin
