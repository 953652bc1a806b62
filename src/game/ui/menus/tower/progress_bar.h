#pragma once

#include "engine/ui/image.h"
#include "game/data/balance/upgrade_cost.h"

namespace pellowin {

/// The way from one milestone of the tower to the next. Only the middle third of its `fill` lies between them.
class ProgressBar final : public Component {
public:
    void Fields(FieldList& fields) override { fields.Add("fill", fill).Required(); }

    void SetProgress01(float value) { fill->SetFillAmount(value); }

    void SetProgressByLevel(int towerLevel, int cycleSize) {
        const float share = static_cast<float>(LoopLevel(towerLevel, cycleSize)) / static_cast<float>(cycleSize - 2);
        SetProgress01(kFirstMilestone + kBetweenMilestones * Clamp01(share));
    }

private:
    static constexpr float kFirstMilestone = 0.34f;
    static constexpr float kBetweenMilestones = 0.32f;

    Ref<Image> fill;
};

}  // namespace pellowin
