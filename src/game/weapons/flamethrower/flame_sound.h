#pragma once

#include "engine/scene/routine.h"

namespace pellowin {

class WeaponFrame;

/// The flamethrower's roar: an ignition, then a loop, and a tail when it stops. Repeating either call does nothing.
class FlameSound final : public Tracked {
public:
    explicit FlameSound(const WeaponFrame& frame) : frame(frame) {}

    void Start(bool isAbility);
    void Stop();

private:
    const WeaponFrame& frame;
    bool soundPlaying = false;
    RoutineHandle startSoundCoroutine;
    RoutineHandle stopLoopCoroutine;
};

}  // namespace pellowin
