#pragma once

#include "engine/scene/component.h"

namespace pellowin {

class IGameService;
class Slider;
class Text;

/// The run's power: its whole points as a number, and the next one as a bar.
class EnergyUI final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    /// The panel that it is on. That is hidden while the run is finished, and returns after a respawn.
    Ref<Object> face;
    Ref<Slider> slider;
    Ref<Text> txtCount;
    IGameService* service = nullptr;
    int lastCount = 0;
};

}  // namespace pellowin
