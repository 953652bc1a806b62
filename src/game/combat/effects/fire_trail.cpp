/*
 * Makes a chain of bones lag behind the turning of their object. Each frame a bone eases toward
 * the rotation just given to the bone before it, so the order of the list is the order of the
 * chain.
 */
#include "game/combat/effects/fire_trail.h"

#include "engine/scene/scene.h"

namespace pellowin {

void BoneData::Fields(FieldList& fields) {
    fields.Add("bone", bone);
    fields.Add("weight", weight);
}

void FireTrail::Fields(FieldList& fields) {
    fields.Add("bones", bones);
    fields.Add("speed", speed);
}

void FireTrail::OnCreate() {
    for (BoneData& link : bones) {
        if (link.bone) link.lastRot = link.bone->WorldRotation();
    }
}

void FireTrail::OnUpdate() {
    Rotation target = GetObject().WorldRotation();
    for (BoneData& link : bones) {
        if (!link.bone) continue;
        // Starts from the stored rotation, as the bone may have been turned along with a parent
        // since. Weight 1, speed 8 and a frame of 0.02 s cover 0.16 of the way.
        target = link.lastRot = Slerp(link.lastRot, target, link.weight * speed * Time::Delta());
        link.bone->SetWorldRotation(target);
    }
}

}  // namespace pellowin
