/*
 * Runs one effect: it moves the live particles, emits new ones by rate, distance and burst, and
 * draws them. Step moves first and emits second, so a new particle does not age in the step that
 * bore it. New particles all come from Emit, which keeps to the limit and takes them into the
 * world when the settings ask for that. The settings are read afresh at each use, so a change to
 * gravity or a curve also affects particles already in flight.
 */
#include "engine/particles/particle_simulation.h"

#include <algorithm>

namespace pellowin {
namespace {

// A floor for lifetimes and cycles, both of which are divided by.
constexpr Seconds kShortestTime = 0.01f;

template <class T>
int RandomIndex(const std::vector<T>& items, Rng& random) {
    return random.Range(0, static_cast<int>(items.size()));
}

Color Gradient(const std::vector<Color>& stops, float share) {
    if (stops.empty()) return kWhite;
    // With three stops, a share of 0.75 gives place 1.5, halfway between the second and the third.
    // At a share of 1 the index is already the last, hence the `min` below.
    const float place = share * static_cast<float>(stops.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(stops[index], stops[std::min(index + 1, stops.size() - 1)], place - static_cast<float>(index));
}

/// The sprite's shape about its pivot, with a longer side of 1.
Rect UnitShape(Sprite sprite) {
    if (!sprite) return Rect::Around({}, {1, 1});
    const Rect shape = sprite->bounds;
    const float side = std::max(shape.Width(), shape.Height());
    // A sprite of 200 by 100 becomes 1 by 0.5, so `size` sets its longer side.
    return {shape.min / side, shape.max / side};
}

}  // namespace

void ParticleSimulation::Start() {
    emitting = true;
    time = -settings.startDelay;
    owed = 0;
    // Without this, the way the emitter moved since its last run would count as a trail.
    lastOrigin.reset();
}

Particle* ParticleSimulation::Emit(const Matrix& emitter) {
    if (std::ssize(particles) >= settings.maxParticles) return nullptr;
    // A direction of 90 with a spread of 60 gives headings from 60 to 120.
    const Vec2 heading = Vec2::FromAngle(settings.direction + settings.spread * random.Range(-0.5f, 0.5f));
    Particle particle{.position = PlaceOnShape(heading),
                      .velocity = heading * settings.speed.Draw(random),
                      .lifetime = std::max(settings.lifetime.Draw(random), kShortestTime),
                      .size = settings.size.Draw(random),
                      .rotation = settings.rotation.Draw(random),
                      .spin = settings.spin.Draw(random),
                      .frame = settings.frames == ParticleFrames::OverLife ? 0 : RandomIndex(settings.sprites, random)};
    if (!settings.colors.empty())
        particle.color = settings.colors[static_cast<std::size_t>(RandomIndex(settings.colors, random))];
    // World particles take the emitter's matrix once, at birth. Local ones stay untransformed here
    // and get it from Draw's `transform`.
    if (settings.space == ParticleSpace::World) {
        particle.position = emitter.ApplyToPoint(particle.position).XY();
        particle.velocity = emitter.ApplyToVector(particle.velocity).XY();
        particle.size *= emitter.up.Length();
    }
    return &particles.emplace_back(particle);
}

void ParticleSimulation::Step(Seconds step, const Matrix& emitter) {
    Move(step);
    // A step of zero leaves `lastOrigin` alone, so distance covered meanwhile counts in the next
    // real step.
    if (emitting && step > 0) EmitScheduled(step, emitter);
}

void ParticleSimulation::Draw(DrawList& list, const Matrix& transform, Paint paint) const {
    const Color tint = paint.color;
    const bool aligned = settings.alignToVelocity || settings.stretch > 0;
    for (const Particle& particle : particles) {
        // A particle ended from outside stays in the list until the next Move.
        if (particle.age >= particle.lifetime) continue;
        const float size = particle.size * settings.sizeOverLife.Evaluate(particle.LifeShare());
        const Vec2 along = Vec2::FromAngle(particle.rotation + (aligned ? particle.velocity.Angle() : 0)) * size;
        // Only the length along +x is stretched: at 0.1 and a speed of 5 it is 1.5 times as long
        // and no wider.
        const Matrix pose{.right = along * (1 + settings.stretch * particle.velocity.Length()),
                          .up = {-along.y, along.x},
                          .origin = particle.position};
        Sprite sprite = SpriteOf(particle);
        paint.color = tint * ColorOf(particle);
        list.AddRect(transform * pose, UnitShape(sprite), sprite, paint);
    }
}

void ParticleSimulation::Move(Seconds step) {
    // Exponential decay makes the loss independent of the frame rate: two half steps keep the same
    // share as one whole step.
    const float kept = std::exp(-settings.drag * step);
    for (Particle& particle : particles) {
        particle.age += step;
        particle.velocity = (particle.velocity - Vec2{0, settings.gravity * step}) * kept;
        particle.position += particle.velocity * step;
        particle.rotation += particle.spin * step;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSimulation::EmitScheduled(Seconds step, const Matrix& emitter) {
    const Seconds cycle = std::max(settings.duration, kShortestTime);
    const Seconds from = time;
    time += step;
    if (time > 0) {
        // Counts only the part of the step after the delay and, without looping, before the
        // cycle's end. From 0.95 to 1.05 in a cycle of 1, that is 0.05 seconds, or the full 0.1
        // when looping.
        const Seconds active = (settings.looping ? time : std::min(time, cycle)) - std::max(from, 0.0f);
        const float travelled = Distance(lastOrigin.value_or(emitter.origin), emitter.origin);
        EmitAlongPath(settings.rate * active + settings.rateOverDistance * travelled, emitter);
        EmitBursts(from, time, emitter);
    }
    // Must follow EmitAlongPath, which still needs the old origin. It is also set during the
    // delay, so moving then leaves no trail.
    lastOrigin = emitter.origin;
    if (time < cycle) return;

    emitting = settings.looping;
    time = std::fmod(time, cycle);
    // Bursts at the start of the new cycle fall in this same step: a time of 1.05 wraps to 0.05,
    // and those from 0 up to 0.05 fire now.
    if (emitting) EmitBursts(0, time, emitter);
}

void ParticleSimulation::EmitBursts(Seconds from, Seconds to, const Matrix& emitter) {
    for (const ParticleBurst& burst : settings.bursts) {
        // The start is included and the end is not, so a burst on the border of two steps fires
        // once.
        if (burst.time < from || burst.time >= to) continue;
        int left = RoundToInt(burst.count.Draw(random));
        while (left > 0 && Emit(emitter)) --left;
    }
}

// Spreading them over the way that the emitter came keeps the trail of a fast rocket unbroken.
void ParticleSimulation::EmitAlongPath(float count, const Matrix& emitter) {
    // With 0.6 owed and 0.7 added, one particle is due and 0.3 stays owed.
    const int due = FloorToInt(owed + count);
    owed = Repeat(owed + count, 1);
    Matrix onTheWay = emitter;
    for (int i = 0; i < due; ++i) {
        onTheWay.origin = Lerp(lastOrigin.value_or(emitter.origin), emitter.origin,
                               static_cast<float>(i + 1) / static_cast<float>(due));
        if (!Emit(onTheWay)) break;
    }
}

Vec2 ParticleSimulation::PlaceOnShape(Vec2 heading) {
    switch (settings.shape) {
        // The square root spreads them evenly over the area: a draw of 0.25 lands at half the
        // radius, which encloses a quarter of the disc.
        case EmitterShape::Circle: return heading * settings.radius * std::sqrt(random.Value());
        case EmitterShape::Ring: return heading * settings.radius;
        case EmitterShape::Box: return settings.box * Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
        default: return {};
    }
}

Sprite ParticleSimulation::SpriteOf(const Particle& particle) const {
    const std::size_t count = settings.sprites.size();
    if (count == 0) return {};
    int frame = particle.frame;
    if (settings.frames == ParticleFrames::OverLife)
        frame += FloorToInt(particle.LifeShare() * static_cast<float>(count));
    if (settings.frames == ParticleFrames::Loop) frame += FloorToInt(particle.age * settings.frameRate);
    // The remainder wraps a looping count: with 4 sprites, frame 6 shows the one at index 2.
    return settings.sprites[static_cast<std::size_t>(frame) % count];
}

Color ParticleSimulation::ColorOf(const Particle& particle) const {
    const Color color = particle.color * Gradient(settings.colorOverLife, particle.LifeShare());
    return color.WithAlpha(color.a * settings.alphaOverLife.Evaluate(particle.LifeShare()));
}

}  // namespace pellowin
