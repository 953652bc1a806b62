#pragma once

#include "game/frame/screens/popup.h"

namespace pellowin {

class Animator;
class Button;

/// Tells a player without energy where to get more.
class NoEnergyPopup final : public Popup {
public:
    std::string_view Name() const override { return "NoEnergyPopup"; }
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;

    Ref<Button> shopButton;
    Ref<Button> leaveButton;
};

/// The banner that announces the boss. It goes by itself, and answers with its object as it does.
class BossStagePopup final : public Popup {
public:
    std::string_view Name() const override { return "BossStagePopup"; }
    void Fields(FieldList& fields) override { fields.Add("destroyDelay", destroyDelay); }

private:
    void OnCreate() override { DestroyAfter(destroyDelay); }
    void OnDestroy() override;

    Seconds destroyDelay = 2;
};

/// The frame around a boss's entrance. Closing plays it out, and that clip ends with the action `DestroyObject`.
class BossCinematic final : public Popup {
public:
    std::string_view Name() const override { return "BossCinematic"; }
    void Fields(FieldList& fields) override;
    void Actions(ActionList& actions) override;
    void Close() override;
    void DestroyObject() { Popup::Close(); }

private:
    Ref<Animator> animator;
};

/// Explains the tower's blocks.
class BlocksPopup final : public Popup {
public:
    std::string_view Name() const override { return "BlocksPopup"; }
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;

    Ref<Button> backButton;
};

}  // namespace pellowin
