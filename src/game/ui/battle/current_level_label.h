#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pellowin {

class IPlayerProfileManager;
class Text;

/// Names the level that the player is at. Of `worlds`, one object for each level of the cycle, it shows that level's.
class CurrentLevelLabel final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void OnReady(IPlayerProfileManager& profiles);

    Ref<Text> levelText;
    std::vector<Ref<Object>> worlds;
};

}  // namespace pellowin
