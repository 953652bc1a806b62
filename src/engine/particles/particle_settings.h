#pragma once

#include <vector>

#include "core/color.h"
#include "core/curve.h"
#include "core/rng.h"
#include "engine/assets/sprite.h"

namespace pellowin {

/// A value that is drawn anew for each particle. In a file it is a number or `[min, max]`.
struct RandomRange {
    void Read(const DataNode& node, FieldReader& reader);
    float Draw(Rng& random) const { return random.Range(min, max); }

    float min = 0;
    float max = 0;
};

/// `{time: 0.1, count: [4, 6]}`: particles that appear together, `time` seconds into each cycle.
struct ParticleBurst {
    void Fields(FieldList& fields);

    Seconds time = 0;
    RandomRange count{1, 1};
};

/// Where particles appear. `Circle` (anywhere inside) and `Ring` (on the rim) send them away from the centre.
enum class EmitterShape { Point, Circle, Ring, Box };

/// `Local` particles move with their emitter; `World` particles stay where they were born.
enum class ParticleSpace { Local, World };

/// Which of its `sprites` a particle shows: one at random, all of them once over its life, or all of them round and
/// round.
enum class ParticleFrames { Random, OverLife, Loop };

/// What a designer says about an effect. `Fields` adds each member under its own name. Lengths are in the emitter's
/// units: world units, or canvas units in the interface.
struct ParticleSettings {
    void Fields(FieldList& fields);

    Seconds duration = 1;  ///< Of one cycle of emission.
    bool looping = false;
    Seconds startDelay = 0;
    ParticleSpace space = ParticleSpace::World;
    int maxParticles = 200;

    float rate = 0;              ///< Particles a second.
    float rateOverDistance = 0;  ///< Particles for each unit that the emitter moves: a trail.
    std::vector<ParticleBurst> bursts;

    EmitterShape shape = EmitterShape::Point;
    float radius = 0.5f;
    Vec2 box{1, 1};
    Degrees direction = 0;  ///< Counter-clockwise from the emitter's +x.
    Degrees spread = 360;   ///< The whole width of the fan round `direction`.

    RandomRange lifetime{1, 1};  ///< In seconds.
    RandomRange speed;
    RandomRange size{1, 1};     ///< The longer side of the sprite.
    RandomRange rotation;       ///< In degrees.
    RandomRange spin;           ///< In degrees a second.
    std::vector<Color> colors;  ///< Each particle takes one at random; white when empty.

    float gravity = 0;             ///< Downward, in units a second squared.
    float drag = 0;                ///< The rate at which speed decays, per second.
    bool alignToVelocity = false;  ///< Points the sprite's +x where it flies.
    float stretch = 0;             ///< Aligns it too, and lengthens it by this share for each unit of speed.

    Curve sizeOverLife = Curve::Constant(1);   ///< Over 0 to 1.
    Curve alphaOverLife = Curve::Constant(1);  ///< Over 0 to 1.
    std::vector<Color> colorOverLife;          ///< Evenly spaced from birth to death.

    std::vector<Sprite> sprites;  ///< Plain squares when empty.
    ParticleFrames frames = ParticleFrames::Random;
    float frameRate = 12;  ///< For `Loop`.
};

}  // namespace pellowin
