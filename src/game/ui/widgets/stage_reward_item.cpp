/*
 * Plays a reward's icon and number once. Init sets the content, starts from zero scale and runs a
 * pop, a pause and a fade, after which the object destroys itself, so callers must not rely on it
 * afterwards.
 */
#include "game/ui/widgets/stage_reward_item.h"

#include "engine/animation/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/text/world_text.h"

namespace pellowin {

void StageRewardItem::Fields(FieldList& fields) {
    fields.Add("image", image).Required();
    fields.Add("amount", amount).Required();
    fields.Add("popScale", popScale);
    fields.Add("popDuration", popDuration);
    fields.Add("stayDuration", stayDuration);
    fields.Add("fadeDuration", fadeDuration);
    fields.Add("endScale", endScale);
}

void StageRewardItem::Init(Sprite icon, int value) {
    image->sprite = icon;
    amount->SetText(FormatGrouped(value));
    image->color.a = amount->color.a = 1;

    Object& self = GetObject();
    self.SetLocalScale({});
    // The defaults last 0.35 + 1 + 0.3 = 1.65 s. The last scaling and both fades share the final
    // 0.3 s, in which the object goes from 0.5 to 0.6.
    Tweens::Sequence(this)
        .Append(Tweens::ScaleTo(self, Vec3::Uniform(popScale), popDuration).SetEase(Ease::OutBack))
        .AppendInterval(stayDuration)
        .Append(Tweens::ScaleTo(self, Vec3::Uniform(endScale), fadeDuration).SetEase(Ease::InBack))
        .Join(Tweens::To(image.Get(), image->color.a, 0, fadeDuration))
        .Join(Tweens::To(amount.Get(), amount->color.a, 0, fadeDuration))
        .OnComplete([&self] { self.Destroy(); });
}

}  // namespace pellowin
