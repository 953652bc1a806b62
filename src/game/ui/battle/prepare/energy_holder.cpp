/*
 * Shows energy as a count out of the maximum and, while it is below that, the time left to the
 * next point. Once the profile and balance data arrive in OnReady, a profile change redraws both
 * texts, while OnUpdate redraws only the countdown, about once a second. Both paths end in
 * ShowCountdown.
 */
#include "game/ui/battle/prepare/energy_holder.h"

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/data/balance/i_tower_upgrade_data.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/device/localization/localize.h"
#include "game/frame/bootstrapper.h"
#include "game/trustedtime/trusted_time_clock.h"

namespace pellowin {
namespace {

constexpr Seconds kRefreshPeriod = 1;
/// Makes it refresh on each of its next few frames.
constexpr Seconds kOverdue = 5;

}  // namespace

void EnergyHolder::Fields(FieldList& fields) {
    fields.Add("textValue", textValue).Required();
    fields.Add("textTimer", textTimer).Required();
    fields.Add("timerTag", timerTag).Required();
}

void EnergyHolder::OnCreate() {
    timerTag->SetActive(false);
    Bootstrapper::OnReadyAddListener(this, &EnergyHolder::OnReady);
}

void EnergyHolder::OnEnable() {
    timer = kOverdue;
}

void EnergyHolder::OnReady(IPlayerProfileManager& profiles, ITowerUpgradeData& upgradeData) {
    energyData = &upgradeData.GetEnergyData();
    structureProfile = profiles.Get<TowerStructureProfile>();
    structureProfile->OnChanged.Add(this, &EnergyHolder::ShowEnergy);
    // The overdue time set in OnEnable may have run out while structureProfile was still null, so
    // it is set again here.
    timer = kOverdue;
}

void EnergyHolder::OnUpdate() {
    timer += Time::Delta();
    if (timer < kRefreshPeriod) return;
    // Subtracting keeps the remainder. From 5, frames of 0.02 s leave 4.02, 3.04, 2.06, 1.08 and
    // 0.10, so five frames in a row refresh before the one-second pace begins.
    timer -= kRefreshPeriod;
    if (structureProfile) ShowCountdown();
}

void EnergyHolder::ShowEnergy() {
    textValue->SetText(fmt::format("{}/{}", structureProfile->Energy, energyData->MaxEnergy));
    ShowCountdown();
}

void EnergyHolder::ShowCountdown() {
    const auto now = TrustedTimeClock::TryGetEconomyUtcNow();
    const bool isCounting =
        structureProfile->Energy < energyData->MaxEnergy && now && structureProfile->HasLastTimeAddedEnergy();
    timerTag->SetActive(isCounting);
    if (!isCounting) return;
    // The return above guarantees that `now` holds a value. With 600 s to earn a point and 125.4 s
    // elapsed, 474.6 is left and is cut to 474.
    const std::chrono::duration<double> elapsed = *now - structureProfile->LastTimeAddedEnergyUtc();
    textTimer->SetText(LocalizeDuration(TruncateToInt64(energyData->DurationToEarnEnergy - elapsed.count())));
}

}  // namespace pellowin
