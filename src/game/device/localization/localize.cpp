#include "game/device/localization/localize.h"

#include "engine/scene/scene.h"
#include "game/device/localization/localization_manager.h"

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

}  // namespace pellowin
