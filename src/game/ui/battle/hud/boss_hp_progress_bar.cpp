/*
 * Turns health signals into two fills: the front one jumps to the new share, and the other follows
 * in a routine after a loss. A bus message shows and hides the whole bar, which starts hidden.
 */
#include "game/ui/battle/hud/boss_hp_progress_bar.h"

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/contracts/i_game_service.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"

namespace pellowin {

void BossHpProgressBar::Fields(FieldList& fields) {
    fields.Add("m_imageFill", m_imageFill).Required();
    fields.Add("m_damageFill", m_damageFill).Required();
    fields.Add("m_textValue", m_textValue).Required();
    fields.Add("delay", delay);
    fields.Add("lerpSpeed", lerpSpeed);
}

void BossHpProgressBar::OnCreate() {
    GetObject().SetActive(false);
    Bootstrapper::OnReadyAddListener(this, &BossHpProgressBar::OnReady);
}

void BossHpProgressBar::OnReady(IGameService& service, IEventBus& bus) {
    service.OnBossHpChanged.Add(this, &BossHpProgressBar::OnBossHpChanged);
    bus.Subscribe(BusKeys::SetBossVisible, this, [this](bool isVisible) { GetObject().SetActive(isVisible); });
}

void BossHpProgressBar::OnBossHpChanged(float value, float maxHp) {
    // A last hit that leaves -20 of 500 reads 0/500.
    value = Clamp(value, 0.0f, maxHp);
    m_textValue->SetText(fmt::format("{}/{}", TruncateToInt(value), TruncateToInt(maxHp)));

    const float target = InverseLerp(0, maxHp, value);
    // Has to be asked before the fill is overwritten, as it compares with the old share.
    const bool isLoss = target < m_imageFill->FillAmount();
    m_imageFill->SetFillAmount(target);
    // Two routines would pull the trail to different targets. The next one starts from wherever
    // the trail stands, after a new delay.
    damageAnimation.Stop();
    if (isLoss) {
        damageAnimation = StartRoutine(CatchUp(target));
    } else {
        // A gain or an unchanged value leaves no trail.
        m_damageFill->SetFillAmount(target);
    }
}

Routine BossHpProgressBar::CatchUp(float target) {
    constexpr float kUnseenLag = 0.001f;
    co_await WaitSeconds(delay);
    while (m_damageFill->FillAmount() > target + kUnseenLag) {
        // At 60 frames a second and a speed of 2, each frame closes a thirtieth of the remaining
        // gap. The steps shrink with it, so the loop stops at a small lag and the exact target is
        // set after it.
        m_damageFill->SetFillAmount(Lerp(m_damageFill->FillAmount(), target, Time::Delta() * lerpSpeed));
        co_await NextFrame();
    }
    m_damageFill->SetFillAmount(target);
}

}  // namespace pellowin
