#pragma once

#include "core/signal.h"
#include "engine/scene/component.h"

namespace pellowin {

class Button;
class IPlayerProfileManager;
class IScreenManager;
class TowerStructureProfile;

/// Asks for a run. Without energy it turns grey and points to the shop instead.
class PlayButton final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Only while there is energy.
    Signal<> OnClick;

private:
    void OnCreate() override;
    void OnReady(IPlayerProfileManager& profiles, IScreenManager& screens);
    bool HasEnergy() const;

    Ref<Button> playButton;
    Ref<Object> Enabled;
    Ref<Object> Disabled;
    TowerStructureProfile* structureProfile = nullptr;
};

}  // namespace pellowin
