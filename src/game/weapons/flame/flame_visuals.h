#pragma once

#include "game/weapons/flame/flame_family.h"
#include "game/weapons/flame/flame_particles.h"
#include "game/weapons/flame/main_flame.h"

namespace pellowin {

// What a flame shows while its loop plays.
inline constexpr int LoopVisualDefault = 0;
inline constexpr int LoopVisualLoop = 1;
inline constexpr int LoopVisualDistance = 2;
inline constexpr int LoopVisualRage = 3;

/// All that is seen of a flame: the main flame, its two families and its particles. `FlameFrameController` decides
/// which part plays and when.
class FlameVisuals {
public:
    void Fields(FieldList& fields);
    void Validate();

    MainFlame& Main() { return mainFlame; }
    FlameFamily& DistanceLoopFlames() { return distance; }

    void ApplySheetSettings();
    /// Applies the sheet and hides both families.
    void Reset();
    void ApplyFrameToShader(FlamePart part, int frame);
    /// Moves every fade and scale on.
    void Advance(Seconds elapsed);

    // `wasOut`: no flame was burning before.
    void ShowStart(bool wasOut);
    /// The main flame begins as faded as it is beside the family of `leadingMode`.
    void ShowLoop(bool wasOut, int leadingMode);
    void ShowEnd();
    void ShowDefault();

    /// Each frame of the loop. The default mode fades everything out.
    void UpdateLoopFlameVisualsForLoop(int mode, Seconds elapsed);
    void StopFamilies();

private:
    /// Null for a mode that has none.
    FlameFamily* FamilyOf(int mode);
    int SelectedEntry() const;
    void LeaveLoop();
    template <class Visitor>
    void ForEachRenderer(Visitor visit);

    FlameSheet sheet;
    MainFlame mainFlame{sheet};
    FlameFamily rage{sheet, mainFlame};
    FlameFamily distance{sheet, mainFlame};
    FlameParticles particles;

    bool fadeWhenSwitchingLoopVisualMode = true;
    bool fadeSpecialFlamesToDefault = true;
    bool startSelectedSpecialFlameImmediately = true;
    /// Both families get the sheet and the frame too.
    bool syncFrameToRageSuperFlame = true;

    /// The mode that the loop shows.
    std::optional<int> previousLoopVisualMode;
};

}  // namespace pellowin
