#include "game/run/mid_game_chests.h"

#include "game/contracts/i_chest_service.h"
#include "game/data/profiles/record_profile.h"

namespace pellowin {
namespace {

struct ChestSlot {
    const MidGameChestRecord& (RecordProfile::*get)() const;
    void (RecordProfile::*set)(MidGameChestRecord);
};

constexpr ChestSlot kSlots[] = {
    {&RecordProfile::MidGameChest1, &RecordProfile::SetMidGameChest1},
    {&RecordProfile::MidGameChest2, &RecordProfile::SetMidGameChest2},
    {&RecordProfile::MidGameChest3, &RecordProfile::SetMidGameChest3},
};

constexpr struct {
    int levelIndex;
    ChestSlot slot;
    std::string_view chestId;
} kEarlyChests[] = {
    {0, kSlots[0], "Common Chest Level1 Stage1"}, {0, kSlots[1], "Common Chest Level1 Stage2"},
    {1, kSlots[0], "Common Chest Level2 Stage1"}, {1, kSlots[1], "Common Chest Level2 Stage2"},
    {1, kSlots[2], "Common Chest Level2 Stage3"},
};

}  // namespace

// A record is reset before its chests are opened, so that the save which grants them holds both.
void GiveMidGameReward(RecordProfile& records, IChestService& chestService) {
    for (const auto& [levelIndex, slot, chestId] : kEarlyChests) {
        const MidGameChestRecord found = (records.*slot.get)();
        if (found.levelIndex != levelIndex || found.count < 1) continue;
        (records.*slot.set)({});
        return chestService.TryOpenMultipleMidGame(chestId, found.count);
    }

    // Whatever their level: after a win the player has already moved on from the one they were found in.
    int total = 0;
    for (const ChestSlot& slot : kSlots) total = SaturatingAdd(total, (records.*slot.get)().count);
    records.ResetMidGameChests();
    if (total >= 1) chestService.TryOpenMultipleMidGame(ChestIds::kCommon, total);
}

}  // namespace pellowin
