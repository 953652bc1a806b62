/*
 * Maps the settings of a particle effect to named fields, so that they can be filled from data. A
 * range reads itself from a single node, whereas bursts and settings list their members one by
 * one.
 */
#include "engine/particles/particle_settings.h"

#include "core/fields.h"

namespace pellowin {

void RandomRange::Read(const DataNode& node, FieldReader& reader) {
    // The pair travels as a Vec2: `[4, 6]` gives a min of 4 and a max of 6.
    const auto ends = ReadAs<Vec2>(node, reader);
    *this = {ends.x, ends.y};
}

void ParticleBurst::Fields(FieldList& fields) {
    fields.Add("time", time);
    fields.Add("count", count);
}

// ParticleSystem adds its own and its base's fields to this same list, so a new name here must not
// repeat one of theirs.
void ParticleSettings::Fields(FieldList& fields) {
    fields.Add("duration", duration);
    fields.Add("looping", looping);
    fields.Add("startDelay", startDelay);
    fields.Add("space", space);
    fields.Add("maxParticles", maxParticles);
    fields.Add("rate", rate);
    fields.Add("rateOverDistance", rateOverDistance);
    fields.Add("bursts", bursts);
    fields.Add("shape", shape);
    fields.Add("radius", radius);
    fields.Add("box", box);
    fields.Add("direction", direction);
    fields.Add("spread", spread);
    fields.Add("lifetime", lifetime);
    fields.Add("speed", speed);
    fields.Add("size", size);
    fields.Add("rotation", rotation);
    fields.Add("spin", spin);
    fields.Add("colors", colors);
    fields.Add("gravity", gravity);
    fields.Add("drag", drag);
    fields.Add("alignToVelocity", alignToVelocity);
    fields.Add("stretch", stretch);
    fields.Add("sizeOverLife", sizeOverLife);
    fields.Add("alphaOverLife", alphaOverLife);
    fields.Add("colorOverLife", colorOverLife);
    fields.Add("sprites", sprites);
    fields.Add("frames", frames);
    fields.Add("frameRate", frameRate);
}

}  // namespace pellowin
