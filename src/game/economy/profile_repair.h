#pragma once

namespace pellowin {

class IPlayerProfileManager;
class IResourceManager;

/// Takes out of the loaded profiles what this game cannot be played with: items, perks and weapons that its content
/// lacks, and amounts that no player can reach and that would freeze it. A saved game of another version, or an edited
/// one, so keeps everything else. Each repair is logged as a warning.
void RepairProfiles(IPlayerProfileManager& profileManager, const IResourceManager& resources);

}  // namespace pellowin
