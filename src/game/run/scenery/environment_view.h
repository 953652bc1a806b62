#pragma once

#include "engine/scene/component.h"

namespace pellowin {

class ILevelService;
class IPoolSystem;

/// Marks the level's view among the services.
class IEnvironmentView {
public:
    virtual ~IEnvironmentView() = default;
};

/// Shows the scenery of the current level below `environment`, and replaces it when a level is unlocked. A new level
/// also empties the pool of what waits there for reuse.
class EnvironmentView final : public Component, public IEnvironmentView {
public:
    void Fields(FieldList& fields) override { fields.Add("environment", environment).Required(); }

    void Init(ILevelService& levels, IPoolSystem& pool);

private:
    void GenerateLevel();

    Ref<Object> environment;
    Ref<Object> levelGround;
    ILevelService* levelService = nullptr;
    IPoolSystem* poolSystem = nullptr;
};

}  // namespace pellowin
