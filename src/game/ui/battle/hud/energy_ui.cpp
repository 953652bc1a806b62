/*
 * Reads the power on each update and splits it between a text and a slider. The slider follows
 * every frame, the text just when the whole number changes.
 */
#include "game/ui/battle/hud/energy_ui.h"

#include "engine/animation/tween.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "game/contracts/i_game_service.h"
#include "game/frame/bootstrapper.h"

namespace pellowin {
namespace {

constexpr float kCountPunch = 0.3f;
constexpr Seconds kCountPunchTime = 0.25f;

}  // namespace

void EnergyUI::Fields(FieldList& fields) {
    fields.Add("face", face).Required();
    fields.Add("slider", slider).Required();
    fields.Add("txtCount", txtCount).Required();
}

void EnergyUI::OnCreate() {
    // Matches the initial lastCount: a count of 0 returns early in OnUpdate and would never be
    // written.
    txtCount->SetText("0");
    Bootstrapper::Inject(this, service);
}

void EnergyUI::OnUpdate() {
    if (!service) return;
    face->SetActive(!service->IsGameFinished());

    const int count = TruncateToInt(service->Power());
    // A power of 3.75 gives a count of 3 and a slider at 0.75.
    slider->SetValue(service->Power() - static_cast<float>(count));
    if (std::exchange(lastCount, count) == count) return;
    txtCount->SetText(std::to_string(count));
    // Ends a punch that still runs, so that the new one starts from the resting scale.
    Tweens::Complete(&txtCount->GetObject());
    Tweens::PunchScale(txtCount->GetObject(), Vec3::Uniform(kCountPunch), kCountPunchTime);
}

}  // namespace pellowin
