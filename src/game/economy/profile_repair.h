#pragma once

namespace pellowin {

class IPlayerProfileManager;
class IResourceManager;

/// Takes out of the loaded profiles what this game cannot be played with: items, perks and weapons that its catalogue
/// does not list or cannot build, and amounts that no player can reach and that would freeze it. A saved game of
/// another version, or an edited one, so keeps everything else. Each repair is logged as a warning. What the catalogue
/// lists but cannot load is a fault of the content, which the catalogue reports, and is kept as it is.
void RepairProfiles(IPlayerProfileManager& profileManager, const IResourceManager& resources);

}  // namespace pellowin
