#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pellowin {

class ICheckPointRegistry;
class IGameService;
class IPlayerProfileManager;
class ITower;
class Image;
class RectTransform;

/// How far the tower has come on its way to the boss, with the chests that are still to be won on it.
class LevelProgressBar final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnReady(IPlayerProfileManager& profiles);
    void ShowChests(int levelId, int highestStage);
    void ShowProgress(float share);

    Ref<Image> m_imageFill;
    /// Rides on the end of the fill.
    Ref<RectTransform> marker;
    /// Of the first, third and fifth stage.
    std::vector<Ref<Object>> chests;

    ITower* tower = nullptr;
    ICheckPointRegistry* checkPoints = nullptr;
    IGameService* gameService = nullptr;
    // In the world's x. The end is remembered, as the checkpoint that marks it may go.
    float towerStartPos = 0;
    float endPos = 0;
};

}  // namespace pellowin
