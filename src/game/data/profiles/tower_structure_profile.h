#pragma once

#include "game/data/profiles/tower_block_data.h"
#include "game/data/profiles/user_profile.h"
#include "game/trustedtime/trusted_time_snapshot.h"

namespace pellowin {

/// The generator that charges the abilities.
struct PowerData {
    int Level = 0;
    /// Power a second.
    float Rate = 0.2f;

    static PowerData Default() { return {}; }
    void Fields(FieldList& fields);
};

/// The tower as it is built for the current level, with the gold that builds it and the energy that runs it.
class TowerStructureProfile final : public UserProfile, public IProfileJsonMigration {
public:
    /// The last millisecond of the year 9999.
    static constexpr std::int64_t MaxUnixMilliseconds = 253402300799999;

    std::string_view Key() const override { return "TowerStructureProfile"; }
    void Fields(FieldList& fields) override;
    void SetDefault() override;
    /// Converts the energy time from the calendar form that it once had.
    bool MigrateLoadedJson(std::string_view json) override;

    int Gold() const { return gold; }
    void SetGold(int amount) { gold = amount; }
    WeaponName GetWeaponName(int index) const { return WeaponForThisLevel.at(index); }

    /// When energy was last granted; 0 for never. A time that no calendar holds counts as never.
    std::int64_t LastTimeAddedEnergyUnixMilliseconds() const;
    void SetLastTimeAddedEnergyUnixMilliseconds(std::int64_t time);
    UtcTime LastTimeAddedEnergyUtc() const;
    void SetLastTimeAddedEnergyUtc(UtcTime time);
    bool HasLastTimeAddedEnergy() const { return LastTimeAddedEnergyUnixMilliseconds() != 0; }

    void TowerVisualChanged() const { OnTowerVisualChanged.Invoke(); }
    void TowerUIChanged() const { OnTowerUIChanged.Invoke(); }
    void CurrencyChanged() const { OnCurrencyChanged.Invoke(); }

    /// The tower in the scene must be rebuilt.
    Signal<> OnTowerVisualChanged;
    /// The preparation screen must redraw.
    Signal<> OnTowerUIChanged;
    Signal<> OnCurrencyChanged;

    int NotificationEnergyID = 0;
    int NotificationDailyID = 0;
    int Energy = 16;
    std::vector<WeaponName> WeaponForThisLevel{WeaponName::Saw, WeaponName::FlameThrower, WeaponName::MachineGun};
    pellowin::PowerData PowerData;
    pellowin::HeroData HeroData;
    TowerBlockList Blocks;

private:
    int gold = 0;
    std::int64_t lastTimeAddedEnergyUnixMilliseconds = 0;
};

}  // namespace pellowin
