#pragma once

#include <string>
#include <vector>

#include "game/data/profiles/i_player_profile_manager.h"

namespace pellowin {

class Preferences;

/// Keeps each profile of the folder "PlayerProfile" as a JSON text in the preferences.
///
/// A text that cannot be read never stops the game: it moves to the key `<profile>.damaged` (with a number when that
/// is taken) and its profile alone starts afresh.
class PlayerProfileManager final : public IPlayerProfileManager {
public:
    /// Loads them all.
    PlayerProfileManager();

    std::span<UserProfile* const> All() const override { return profiles; }
    void SaveAll() override;
    void Save(UserProfile& profile, bool immediate) override;

private:
    UserProfile* Find(std::type_index kind) const override;
    void LoadAll();
    void Load(UserProfile& profile);
    bool TryRead(UserProfile& profile, const std::string& text);
    std::string SetAside(const UserProfile& profile, const std::string& text);

    Preferences& preferences;
    std::vector<UserProfile*> profiles;
};

}  // namespace pellowin
