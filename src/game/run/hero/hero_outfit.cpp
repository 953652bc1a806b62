/*
 * Dresses the hero by swapping the textures of her rig's renderers and sets the order in which
 * they are drawn. The PutOn overloads touch only the pieces their kind of item covers, so changing
 * one item leaves the others alone. SortRenderers is separate because it must run again whenever
 * new renderers, such as those of a gun, join the rig.
 */
#include "game/run/hero/hero_outfit.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "game/data/definitions/hero_item_so.h"

namespace pellowin {
namespace {

constexpr int kBodyOrder = 20;
constexpr int kLeftHandOrder = 21;
constexpr int kRightHandOrder = 22;
constexpr int kParticleOrder = 25;

}  // namespace

void HeroOutfit::Fields(FieldList& fields) {
    fields.Add("Head", Head).Required();
    fields.Add("Body", Body).Required();
    fields.Add("leftArm", leftArm).Required();
    fields.Add("LeftFoot", LeftFoot).Required();
    fields.Add("LeftHand", LeftHand).Required();
    fields.Add("LeftLeg", LeftLeg).Required();
    fields.Add("rightArm", rightArm).Required();
    fields.Add("rightFoot", rightFoot).Required();
    fields.Add("rightHand", rightHand).Required();
    fields.Add("rightLeg", rightLeg).Required();
    fields.Add("beltGrenade", beltGrenade).Required();
}

void HeroOutfit::PutOn(const HeroHeadItemSO& item) const {
    Head->material.texture = item.head;
}

void HeroOutfit::PutOn(const HeroArmorItemSO& item) const {
    Body->material.texture = item.body;
    leftArm->material.texture = item.leftArm;
    LeftFoot->material.texture = item.LeftFoot;
    LeftHand->material.texture = item.LeftHand;
    LeftLeg->material.texture = item.LeftLeg;
    rightArm->material.texture = item.rightArm;
    rightFoot->material.texture = item.rightFoot;
    rightHand->material.texture = item.rightHand;
    rightLeg->material.texture = item.rightLeg;
}

void HeroOutfit::PutOn(const HeroGrenadeItemSO& item) const {
    // The belt has no texture of its own in the item, so it shows the icon.
    beltGrenade->material.texture = item.Icon;
}

void HeroOutfit::SortRenderers(const Object& root) const {
    // Inactive objects are included, so that a piece switched on later already has its order.
    for (Renderer* renderer : root.GetAllInChildren<Renderer>(Search::IncludeInactive)) {
        renderer->sortingOrder = renderer->As<ParticleSystem>() ? kParticleOrder : kBodyOrder;
    }
    // The loop gives the hands 20 as well if they are below the root, so they are raised to 21 and
    // 22 only after it.
    LeftHand->sortingOrder = kLeftHandOrder;
    rightHand->sortingOrder = kRightHandOrder;
}

}  // namespace pellowin
