#pragma once

#include "engine/scene/component.h"

namespace pellowin {

class IGameService;
class ILevelService;

/// The anchor of one stage in the level. It builds the stage's checkpoint when a run starts, and removes it after.
class CheckPointSpawner final : public Component {
public:
    void Fields(FieldList& fields) override { fields.Add("Stage", Stage).Required(); }

private:
    void OnCreate() override;

    void Init(ILevelService& levels, IGameService& gameService);
    void OnIsPlayingChanged(bool isPlaying);

    int Stage = 0;
    ILevelService* levelService = nullptr;
    Ref<Object> Checkpoint;
};

}  // namespace pellowin
