/*
 * Draws a health bar for a damageable found up the hierarchy. Health changes call Refresh, which
 * sets the visibility, text, fill width and targetPercent, and OnUpdate draws the white trail
 * toward that target each frame.
 */
#include "game/ui/widgets/health_bar.h"

#include "core/number_format.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/designer_event.h"
#include "engine/scene/scene.h"
#include "engine/text/world_text.h"
#include "game/contracts/i_damageable.h"

namespace pellowin {
namespace {

constexpr Color kFillColor{0x44 / 255.0f, 1, 0};
/// In world units: the fill's two round ends, and what full health adds between them.
constexpr float kEmptyWidth = 0.3f;
constexpr float kWidthRange = 2.84f;
/// From this share of its health on, a thing counts as unhurt.
constexpr float kUnhurt = 0.99f;

// Half health gives 0.3 + 2.84 * 0.5 = 1.72; the ends are 0.3 and 3.14.
float WidthAt(float percent) {
    return kEmptyWidth + kWidthRange * Clamp01(percent);
}

}  // namespace

void HealthBar::Fields(FieldList& fields) {
    fields.Add("healthBarRoot", healthBarRoot).Required();
    fields.Add("healthFill", healthFill).Required();
    fields.Add("healthFillWhite", healthFillWhite).Required();
    fields.Add("healthText", healthText);
}

void HealthBar::OnCreate() {
    damageable = GetObject().GetInParents<IDamageable>();
    if (!damageable) return healthBarRoot->SetActive(false);
    previousHp = damageable->HP();
    healthFill->color = kFillColor;
    damageable->OnHealthChanged().Add(this, &HealthBar::Refresh);
    Refresh();
}

void HealthBar::OnUpdate() {
    // The frame time is the share of the gap to close: a 0.02 s frame covers 2% of what is left,
    // so the trail slows as it nears the fill.
    healthFillWhite->size.x = Lerp(healthFillWhite->size.x, WidthAt(targetPercent), Time::Delta());
}

void HealthBar::Refresh() {
    const float hp = damageable->HP();
    // A maximum of zero counts as no health, which avoids the division and hides the bar.
    const float percent = damageable->MaxHealth() > 0 ? Clamp01(hp / damageable->MaxHealth()) : 0;
    const bool isHurt = percent > 0 && percent < kUnhurt;
    healthBarRoot->SetActive(isHurt);
    if (!isHurt) return;

    if (healthText) healthText->SetText(FormatShortened(hp, hp < kMillion ? 1 : 0, 1));
    targetPercent = percent;
    healthFill->size.x = WidthAt(percent);
    // A gain moves the trail to the new width at once. After a loss, say from 80 to 60, it keeps
    // its width for OnUpdate to shrink.
    if (hp > std::exchange(previousHp, hp)) healthFillWhite->size.x = WidthAt(percent);
}

}  // namespace pellowin
