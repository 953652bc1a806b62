#pragma once

#include <ranges>

#include "game/weapons/flame/loop_distance_object.h"

namespace pellowin {

class MainFlame;

/// The extra flames of one loop visual mode. They take turns with the main flame, or one of them stands in for it.
/// A level is an index into `entries`, or one of the two constants.
class FlameFamily {
public:
    static constexpr int MainLoopObjectLevel = -1;
    static constexpr int NoLoopDistanceObjectLevel = -999;

    /// What its settings are called in a template.
    struct Keys {
        std::string_view entries;
        std::string_view fadeOutTime;
        std::string_view isCycling;
        std::string_view activeTime;
        std::string_view fadesWhenLoopEnds;
        std::string_view fadesMainFlame;
        std::string_view mainFlameFade;
    };

    FlameFamily(const FlameSheet& sheet, MainFlame& mainFlame) : sheet(sheet), mainFlame(mainFlame) {}

    void Fields(FieldList& fields, const Keys& keys);
    void Validate();

    auto Assigned() { return entries | std::views::filter(&LoopDistanceObject::IsAssigned); }
    /// How much of the main flame shows beside one of these.
    float MainFlameFade() const { return fadesMainFlame ? mainFlameFade : 1; }

    void Reset();
    /// Starts the turns afresh. A primed cycle shows its first entry at once, in place of the main flame.
    void RestartCycle(bool isPrimed = false);
    /// `selectedLevel` counts only when it does not cycle.
    void Show(Seconds elapsed, int selectedLevel);
    void Stop(bool immediate);
    void LeaveLoop() { Stop(!fadesWhenLoopEnds); }
    void Advance(Seconds elapsed);

private:
    bool IsAssigned(int level) const;
    int NextAssignedAfter(int level) const;
    int CycledLevel(Seconds elapsed);
    void SetActiveLoopDistanceObject(int level);

    const FlameSheet& sheet;
    MainFlame& mainFlame;

    std::vector<LoopDistanceObject> entries;
    Seconds fadeOutTime = 0.35f;
    bool isCycling = true;
    /// Of each turn.
    Seconds activeTime = 1;
    bool fadesWhenLoopEnds = true;
    bool fadesMainFlame = true;
    float mainFlameFade = 0;

    int activeLevel = NoLoopDistanceObjectLevel;
    int lastShown = MainLoopObjectLevel;
    Seconds cycleElapsed = 0;
};

}  // namespace pellowin
