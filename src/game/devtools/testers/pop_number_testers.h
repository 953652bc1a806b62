#pragma once

#include "engine/scene/component.h"

namespace pellowin {

class GpuPopNumberRenderer;

/// The least that it takes to show a damage number.
class PopNumberUsageExample final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// At `popNumberAnchor`, or without one at its own object.
    void ApplyDamage(int amount, bool critical);

private:
    Ref<GpuPopNumberRenderer> popNumbers;
    Ref<Object> popNumberAnchor;
};

/// Sprays random damage numbers over an area: steadily, and for a key. Action: `SpawnBurst`, optionally with a count.
class PopNumberSpawnTester final : public Component {
public:
    void Fields(FieldList& fields) override;
    void Actions(ActionList& actions) override;

    void SpawnBurst() { SpawnBurst(burstCount); }
    void SpawnBurst(int count);

private:
    void OnCreate() override;
    void OnUpdate() override;

    /// Warns when there is none.
    bool HasRenderer();
    void SpawnSteadily();
    void SpawnOne();
    Vec2 Center() const;
    /// At most once a second.
    void Warn(std::string_view text);

    Ref<GpuPopNumberRenderer> popNumbers;
    Ref<Object> spawnCenter;
    Vec2 areaSize{6, 3};
    float zPosition = 0;
    bool useCameraCenterWhenNoSpawnCenter = true;
    int minDamage = 10;
    int maxDamage = 9999;
    float criticalChance = 0.15f;
    bool autoSpawn = true;
    float spawnsPerSecond = 40;
    std::string singleSpawnKey = "1";
    std::string burstSpawnKey = "Space";
    int burstCount = 30;

    float spawnAccumulator = 0;
    double nextWarningTime = 0;
};

}  // namespace pellowin
