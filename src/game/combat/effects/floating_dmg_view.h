#pragma once

#include "engine/assets/asset_ref.h"
#include "engine/scene/component.h"

namespace pellowin {

class ParticleSystem;

/// Shows damage as a particle with one frame of a sheet of numbers: every number up to `exactDamageMax`, and then
/// every `shortDamageStep`th. The `sprites` of the emitter's template are that sheet's tiles.
class FloatingDmgView final : public Component {
public:
    void Fields(FieldList& fields) override;
    void Validate() override;

    void ShowDamageText(Vec3 position, int damage, bool isCritical) const;

    int SheetFrameCount() const { return sheetColumns * sheetRows; }
    int LastUsedFrameIndex() const { return exactDamageMax + (shortDamageMax - shortDamageStart) / shortDamageStep; }
    int DamageToFrameIndex(int damage) const;
    /// The middle of the frame, as a share of the sheet.
    float GetNormalizedFrame(int frameIndex) const;

private:
    ParticleSystem& EmitterOf(int frameIndex) const;

    TemplateRef damageTextEmitterReference;
    int sheetColumns = 44;
    int sheetRows = 44;
    int exactDamageMax = 999;
    int shortDamageStart = 1000;
    int shortDamageMax = 10000;
    int shortDamageStep = 10;
};

}  // namespace pellowin
