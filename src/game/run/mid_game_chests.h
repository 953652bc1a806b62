#pragma once

namespace pellowin {

class IChestService;
class RecordProfile;

/// Opens the first kind of chest that the player found during a run and has not been given yet. The chests of the
/// first two levels are particular ones, and come a record at a time; all others are common and come together.
void GiveMidGameReward(RecordProfile& records, IChestService& chestService);

}  // namespace pellowin
