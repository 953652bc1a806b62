/*
 * Stores the tower's current build, gold and energy, and keeps the time of the last energy grant
 * usable. That time is held as Unix milliseconds, and both reads and writes pass through
 * Normalize, so an out-of-range value reads as 0, meaning never. Once a stored text has been read,
 * MigrateLoadedJson cleans the time and, if none is left, looks for the older calendar form in the
 * same text.
 */
#include "game/data/profiles/tower_structure_profile.h"

#include "core/json.h"

namespace pellowin {
namespace {

// Accepts 1 up to MaxUnixMilliseconds and turns anything else into 0, so -5 becomes 0.
std::int64_t Normalize(std::int64_t unixMilliseconds) {
    const bool isValid = unixMilliseconds >= 1 && unixMilliseconds <= TowerStructureProfile::MaxUnixMilliseconds;
    return isValid ? unixMilliseconds : 0;
}

/// A UTC time as earlier versions stored it.
struct SerializableDateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    void Fields(FieldList& fields) {
        fields.Add("year", year);
        fields.Add("month", month);
        fields.Add("day", day);
        fields.Add("hour", hour);
        fields.Add("minute", minute);
        fields.Add("second", second);
    }

    std::optional<UtcTime> ToUtc() const {
        const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
        // The ranges are checked while the values are still plain ints, because the chrono month
        // and day types cannot hold every int faithfully.
        if (!within(year, 1970, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
        if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
        const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
        // The range check lets 30 February through; this rejects it.
        if (!date.ok()) return std::nullopt;
        // For 13:45:30 this adds (13 * 60 + 45) * 60 + 30 = 49530 seconds to midnight.
        return std::chrono::sys_days(date) + std::chrono::seconds((hour * 60 + minute) * 60 + second);
    }
};

struct TowerStructureProfileTimeMigration {
    SerializableDateTime LastTimeAddedEnergy;

    void Fields(FieldList& fields) { fields.Add("LastTimeAddedEnergy", LastTimeAddedEnergy); }
};

// Malformed text and text without a possible date both give no value, so a bad older entry cannot
// stop the profile from loading.
std::optional<UtcTime> ReadOlderEnergyTime(std::string_view json) {
    try {
        TowerStructureProfileTimeMigration older;
        OverwriteFromJson(older, json);
        return older.LastTimeAddedEnergy.ToUtc();
    } catch (const DataError&) {
        return std::nullopt;
    }
}

}  // namespace

void PowerData::Fields(FieldList& fields) {
    fields.Add("Level", Level);
    fields.Add("Rate", Rate);
}

void TowerStructureProfile::Fields(FieldList& fields) {
    fields.Add("NotificationEnergyID", NotificationEnergyID);
    fields.Add("NotificationDailyID", NotificationDailyID);
    fields.Add("gold", gold).Cheat();
    fields.Add("Energy", Energy).Cheat();
    fields.Add("lastTimeAddedEnergyUnixMilliseconds", lastTimeAddedEnergyUnixMilliseconds);
    fields.Add("WeaponForThisLevel", WeaponForThisLevel).Cheat();
    fields.Add("PowerData", PowerData).Cheat();
    fields.Add("HeroData", HeroData).Cheat();
    fields.Add("Blocks", Blocks).Cheat();
}

void TowerStructureProfile::SetDefault() {
    TowerStructureProfile firstRun;
    // The notification ids and the hero data survive a reset: they are copied into the fresh
    // profile first, since ResetTo overwrites every listed field.
    firstRun.NotificationEnergyID = NotificationEnergyID;
    firstRun.NotificationDailyID = NotificationDailyID;
    firstRun.HeroData = HeroData;
    ResetTo(firstRun);
}

bool TowerStructureProfile::MigrateLoadedJson(std::string_view json) {
    // Kept before cleaning, because the return value depends on whether the loaded number was
    // nonzero.
    const std::int64_t loaded = lastTimeAddedEnergyUnixMilliseconds;
    SetLastTimeAddedEnergyUnixMilliseconds(loaded);
    if (HasLastTimeAddedEnergy()) return false;

    const std::optional<UtcTime> older = ReadOlderEnergyTime(json);
    if (older) SetLastTimeAddedEnergyUtc(*older);
    // Asks for a new save if an older time was found or a bad number was cleared. A loaded -5 with
    // no older time returns true; a loaded 0 with none returns false, as nothing changed.
    return older || loaded != 0;
}

std::int64_t TowerStructureProfile::LastTimeAddedEnergyUnixMilliseconds() const {
    return Normalize(lastTimeAddedEnergyUnixMilliseconds);
}

void TowerStructureProfile::SetLastTimeAddedEnergyUnixMilliseconds(std::int64_t time) {
    lastTimeAddedEnergyUnixMilliseconds = Normalize(time);
}

UtcTime TowerStructureProfile::LastTimeAddedEnergyUtc() const {
    return UtcTime(std::chrono::milliseconds(LastTimeAddedEnergyUnixMilliseconds()));
}

void TowerStructureProfile::SetLastTimeAddedEnergyUtc(UtcTime time) {
    SetLastTimeAddedEnergyUnixMilliseconds(time.time_since_epoch().count());
}

}  // namespace pellowin
