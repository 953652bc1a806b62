#pragma once

#include "core/fields.h"

namespace pellowin {

class Object;
class SpriteRenderer;
class HeroArmorItemSO;
class HeroGrenadeItemSO;
class HeroHeadItemSO;

/// The pieces of the hero's rig that her equipment dresses.
class HeroOutfit {
public:
    void Fields(FieldList& fields);

    void PutOn(const HeroHeadItemSO& item) const;
    void PutOn(const HeroArmorItemSO& item) const;
    void PutOn(const HeroGrenadeItemSO& item) const;
    /// Puts everything below `root` on the hero's layer of drawing, with the hands over the gun and its flash over all.
    void SortRenderers(const Object& root) const;

private:
    Ref<SpriteRenderer> Head;
    Ref<SpriteRenderer> Body;
    Ref<SpriteRenderer> leftArm;
    Ref<SpriteRenderer> LeftFoot;
    Ref<SpriteRenderer> LeftHand;
    Ref<SpriteRenderer> LeftLeg;
    Ref<SpriteRenderer> rightArm;
    Ref<SpriteRenderer> rightFoot;
    Ref<SpriteRenderer> rightHand;
    Ref<SpriteRenderer> rightLeg;
    Ref<SpriteRenderer> beltGrenade;
};

}  // namespace pellowin
