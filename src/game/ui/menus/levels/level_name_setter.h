#pragma once

#include "engine/scene/component.h"

namespace pellowin {

class IPlayerProfileManager;
class IResourceManager;
class Text;

/// Writes the current level's number and name into a label, once.
class LevelNameSetter final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void ShowName(IPlayerProfileManager& profiles, IResourceManager& resources);

    Ref<Text> lable;
};

/// Marks a star on the level road. It has no behaviour of its own.
class StarIdle final : public Component {};

}  // namespace pellowin
