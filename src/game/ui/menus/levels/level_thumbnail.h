#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace pellowin {

class Button;
class Image;
class Text;

/// One level on the level road: its picture as locked, current or complete, and the stretch of road that leads on.
class LevelThumbnail final : public Component {
public:
    void Fields(FieldList& fields) override;
    void Validate() override;

    /// Binds the row to a level, and ends whatever it was playing.
    void Init(bool isComplete, bool isLocked, std::string_view levelName, float difficulty, int index,
              std::function<void()> onClick);

    void PrepareAsCompletingLevel();
    void PrepareAsUnlockingLevel();
    /// The hero leaves, the level is ticked off and its road lights up. Then `nextThumbnail`, if any, unlocks.
    Tween PlayCompleteAnimation(LevelThumbnail* nextThumbnail);
    Tween PlayUnlockAnimation();

private:
    /// The road to the next level, on one side.
    struct Connector {
        Ref<Image> line;
        std::vector<Ref<Image>> bits;
        Ref<Image> locked;
    };

    void OnCreate() override;
    const Connector& ActiveConnector() const { return isEven ? left : right; }
    void ResetVisuals();
    void HideConnectors();
    void ShowState(bool isComplete, bool isLocked);
    void AppendLineReveal(Tween sequence);
    /// Does nothing when the character has no canvas group.
    void SetCharacterAlpha(float alpha);
    Tween FadeCharacter(float alpha, Seconds duration);

    std::vector<Sprite> icons;
    std::vector<Sprite> lockedIcons;
    std::vector<Sprite> completedIcons;
    Ref<Image> icon;
    Ref<Image> iconParent;
    Ref<Image> lockedIcon;
    Ref<Image> completedIcon;
    Ref<Object> checkmark;
    Ref<Object> character;
    Ref<Text> nameLable;
    Ref<Text> difficultyLable;
    Ref<Object> leftPlaceHolder;
    Ref<Object> rightPlaceHolder;
    Ref<Object> data;
    Connector right;
    Connector left;
    Seconds lineBitFadeDuration = 0.16f;
    Seconds lineBitDelay = 0.07f;
    Ref<Button> button;

    std::function<void()> onClick;
    bool isEven = false;
};

}  // namespace pellowin
