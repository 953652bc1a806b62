#pragma once

#include "engine/scene/component.h"

namespace pellowin {

class Image;
class IPlayerProfileManager;
class LevelProfile;
class Text;

/// The player's level, and a bar of their experience toward the next. Each level takes `xpIncreasePerLevel` more than
/// the one before.
class PlayerProfileUI final : public Component {
public:
    void Fields(FieldList& fields) override;
    void Validate() override;

private:
    void OnCreate() override;

    void OnReady(IPlayerProfileManager& profileManager);
    void Refresh();

    Ref<Image> xpFill;
    Ref<Text> levelText;
    int baseXpNeeded = 100;
    int xpIncreasePerLevel = 100;

    LevelProfile* levelProfile = nullptr;
};

}  // namespace pellowin
