#include "game/tutorial/objectives/ability_objectives.h"

#include <algorithm>

#include "game/contracts/i_game_service.h"
#include "game/ui/battle/hud/ability_ui.h"

namespace pellowin {
namespace {

/// The buttons come with the tower's weapons, a moment into the run.
constexpr Seconds kStartDelay = 1;

}  // namespace

bool AbilityObjective::IsRunOver() const {
    return !gameService->IsPlaying() || gameService->IsGameFinished();
}

Routine AbilityObjective::Route() {
    co_await Linger(kStartDelay, [this] { return IsRunOver(); });

    const Ref<AbilityUI> ability = &FindAbility();
    const auto isTooLate = [&] { return !ability || IsRunOver(); };
    // Blocking would close a popup that the run waits for, such as the boss's announcement.
    co_await WaitUntil([&] { return isTooLate() || (ability->IsReady() && !screenManager->IsEnyPopupActive()); });
    if (isTooLate()) Cancel();

    BlockPopups();
    Spotlight(ability->GetObject(), ability->OnClick, Spot::Hint);
    co_await WaitUntil([&] { return isTooLate() || !screenManager->IsSpotLightEnabled(); });
    if (isTooLate()) Cancel();
    ReportStep(1);
    Complete();
}

AbilityUI& HeroAbilityObjective::FindAbility() const {
    return Find<HeroAbilityUI>();
}

AbilityUI& WeaponAbilityObjective::FindAbility() const {
    const auto abilities = screenManager->ScreenCanvas().GetAllInChildren<WeaponAbilityUI>();
    if (abilities.empty()) CancelForMissingControl();
    return *std::ranges::min(abilities, {}, &AbilityUI::Cost);
}

}  // namespace pellowin
