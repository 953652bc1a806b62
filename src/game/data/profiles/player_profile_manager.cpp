/*
 * Moves profiles between their objects and the preferences. The constructor binds each asset to
 * this manager and then loads them all; a profile ends up with its stored text, a migrated one or
 * its defaults, and raises the change notice in each case.
 */
#include "game/data/profiles/player_profile_manager.h"

#include "core/json.h"
#include "core/log.h"
#include "engine/assets/assets.h"
#include "game/data/profiles/user_profile.h"
#include "platform/device.h"

namespace pellowin {

PlayerProfileManager::PlayerProfileManager() : preferences(*Shared<Device>().preferences) {
    for (UserProfile* profile : Shared<Assets>().LoadAll<UserProfile>("PlayerProfile")) {
        profile->Clear();
        profile->Setup(*this);
        // The later of two profiles of one type wins. Without an earlier one Find gives null,
        // which is not in the list, so nothing is erased.
        std::erase(profiles, Find(typeid(*profile)));
        profiles.push_back(profile);
    }
    LoadAll();
}

void PlayerProfileManager::SaveAll() {
    for (UserProfile* profile : profiles) Save(*profile, false);
    preferences.Flush();
}

void PlayerProfileManager::Save(UserProfile& profile, bool immediate) {
    preferences.SetString(profile.Key(), ToJson(profile));
    if (immediate) preferences.Flush();
}

UserProfile* PlayerProfileManager::Find(std::type_index kind) const {
    for (UserProfile* profile : profiles) {
        if (kind == typeid(*profile)) return profile;
    }
    return nullptr;
}

void PlayerProfileManager::LoadAll() {
    for (UserProfile* profile : profiles) Load(*profile);
}

void PlayerProfileManager::Load(UserProfile& profile) {
    const std::string text = preferences.GetString(profile.Key());
    // Migration is tried only on a text that was read. Defaults are not written back here, while a
    // migrated profile is.
    if (text.empty() || !TryRead(profile, text)) {
        profile.SetDefault();
    } else if (auto* older = dynamic_cast<IProfileJsonMigration*>(&profile); older && older->MigrateLoadedJson(text)) {
        Save(profile, true);
    }
    profile.StateHasChanged();
}

bool PlayerProfileManager::TryRead(UserProfile& profile, const std::string& text) {
    // Taken before the read, since a failure halfway can leave some fields already overwritten.
    const std::string untouched = ToJson(profile);
    try {
        OverwriteFromJson(profile, text);
        return true;
    } catch (const DataError& error) {
        OverwriteFromJson(profile, untouched);
        const std::string keptAs = SetAside(profile, text);
        Log::Warning("{} is damaged ({}): it starts afresh and its text is kept as {}", profile.Key(), error.what(),
                     keptAs);
        return false;
    }
}

std::string PlayerProfileManager::SetAside(const UserProfile& profile, const std::string& text) {
    std::string key = fmt::format("{}.damaged", profile.Key());
    // Tries `.damaged`, then `.damaged2`, `.damaged3` and so on, so a text kept earlier is not
    // overwritten.
    for (int number = 2; preferences.HasKey(key); ++number) key = fmt::format("{}.damaged{}", profile.Key(), number);
    preferences.SetString(key, text);
    preferences.DeleteKey(profile.Key());
    return key;
}

}  // namespace pellowin
