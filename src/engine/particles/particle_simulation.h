#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/particles/particle_settings.h"
#include "engine/render/draw_list.h"

namespace pellowin {

/// Position and velocity are in the space that the settings name. Set `age` to `lifetime` to end one.
struct Particle {
    float LifeShare() const { return Clamp01(age / lifetime); }

    Vec2 position;
    Vec2 velocity;
    Seconds age = 0;
    Seconds lifetime = 1;
    float size = 1;
    Degrees rotation = 0;
    Degrees spin = 0;
    Color color;
    int frame = 0;  ///< Its first sprite.
};

/// Emits, moves and draws the particles of one effect. It has a random generator of its own, so that what is merely
/// seen never changes how a run goes. Every `emitter` below is the emitter's place in the world.
class ParticleSimulation {
public:
    /// `settings` outlive it.
    explicit ParticleSimulation(const ParticleSettings& settings) : settings(settings) {}

    void Seed(std::uint64_t seed) { random = Rng(seed); }

    /// Starts emission from the beginning of its cycle.
    void Start();
    void StopEmitting() { emitting = false; }
    void Clear() { particles.clear(); }
    bool IsEmitting() const { return emitting; }
    bool IsAlive() const { return emitting || !particles.empty(); }

    /// One more particle, or null when there are `maxParticles`. The pointer lasts until the next change.
    Particle* Emit(const Matrix& emitter);
    void Step(Seconds step, const Matrix& emitter);

    std::span<Particle> Particles() { return particles; }
    std::span<const Particle> Particles() const { return particles; }

    /// `transform` takes the particles' space into the list's view.
    void Draw(DrawList& list, const Matrix& transform, Paint paint) const;

private:
    void Move(Seconds step);
    void EmitScheduled(Seconds step, const Matrix& emitter);
    void EmitBursts(Seconds from, Seconds to, const Matrix& emitter);
    void EmitAlongPath(float count, const Matrix& emitter);
    Vec2 PlaceOnShape(Vec2 heading);
    Sprite SpriteOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    const ParticleSettings& settings;
    std::vector<Particle> particles;
    Rng random;
    bool emitting = false;
    Seconds time = 0;  ///< Into the cycle; negative during the start delay.
    float owed = 0;    ///< The part of a particle that the rates have built up.
    std::optional<Vec3> lastOrigin;
};

}  // namespace pellowin
