/*
 * Turns a damage amount into a frame of the number sheet and emits one particle showing it.
 * Emitters are shared between views and kept by frame index, each made on first use and cut down
 * to a single tile.
 */
#include "game/combat/effects/floating_dmg_view.h"

#include "engine/assets/template.h"
#include "engine/particles/particle_system.h"

namespace pellowin {
namespace {

constexpr Color kCriticalColor{1, 0x84 / 255.0f, 0};
constexpr float kCriticalSize = 1.4f;

struct ParticleSystemsByFrame : std::map<int, Ref<ParticleSystem>> {};

}  // namespace

void FloatingDmgView::Fields(FieldList& fields) {
    fields.Add("damageTextEmitterReference", damageTextEmitterReference).Required();
    fields.Add("sheetColumns", sheetColumns);
    fields.Add("sheetRows", sheetRows);
    fields.Add("exactDamageMax", exactDamageMax);
    fields.Add("shortDamageStart", shortDamageStart);
    fields.Add("shortDamageMax", shortDamageMax);
    fields.Add("shortDamageStep", shortDamageStep);
}

void FloatingDmgView::Validate() {
    // The step is a divisor in DamageToFrameIndex, and the sheet's frame count one in
    // GetNormalizedFrame.
    if (std::min({sheetColumns, sheetRows, shortDamageStep}) < 1) {
        throw std::invalid_argument("the sheet's columns and rows and the damage step must be above 0");
    }
}

void FloatingDmgView::ShowDamageText(Vec3 position, int damage, bool isCritical) const {
    if (damage <= 0) return;
    ParticleSystem& emitter = EmitterOf(DamageToFrameIndex(damage));
    Particle* number = emitter.EmitOne();
    if (!number) return;
    number->position = emitter.ParticlesToWorld().Inverse().ApplyToPoint(position).XY();
    number->color = isCritical ? kCriticalColor : kWhite;
    number->size = emitter.settings.size.max * (isCritical ? kCriticalSize : 1);
}

int FloatingDmgView::DamageToFrameIndex(int damage) const {
    damage = Clamp(damage, 1, shortDamageMax);
    if (damage <= exactDamageMax) return damage - 1;
    // With the default fields 1234 rounds to 1230, which is 23 steps past 1000 and so frame 999 +
    // 23 = 1022. Frame 998 shows 999 and frame 999 shows 1000.
    const int rounded = RoundToInt(static_cast<double>(damage) / shortDamageStep) * shortDamageStep;
    const int steps = (Clamp(rounded, shortDamageStart, shortDamageMax) - shortDamageStart) / shortDamageStep;
    return Clamp(exactDamageMax + steps, 0, LastUsedFrameIndex());
}

float FloatingDmgView::GetNormalizedFrame(int frameIndex) const {
    // Aiming at the middle of a frame keeps float rounding from landing on the tile before it once
    // the share is multiplied back and floored.
    return (Clamp(frameIndex, 0, SheetFrameCount() - 1) + 0.5f) / SheetFrameCount();
}

ParticleSystem& FloatingDmgView::EmitterOf(int frameIndex) const {
    Ref<ParticleSystem>& emitter = Shared<ParticleSystemsByFrame>()[frameIndex];
    if (emitter) return *emitter;
    emitter = &Instantiate(*damageTextEmitterReference).Require<ParticleSystem>();
    std::vector<Sprite>& tiles = emitter->settings.sprites;
    // With one tile left, whatever this emitter emits shows the same number. The tile is picked
    // from the full sheet before the list is replaced.
    tiles = {tiles.at(FloorToInt(GetNormalizedFrame(frameIndex) * tiles.size()))};
    return *emitter;
}

}  // namespace pellowin
