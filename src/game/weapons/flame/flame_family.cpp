/*
 * Chooses which extra flame of a family is lit and fades the others and the main flame to match.
 * Show picks a level, from the cycle or from its caller, and SetActiveLoopDistanceObject starts
 * the fades when that level is new. Advance must run as well, as it passes the time on to the
 * entries. Stop fades the entries out and restarts the cycle, but does not touch the main flame.
 */
#include "game/weapons/flame/flame_family.h"

#include "game/weapons/flame/main_flame.h"

namespace pellowin {
namespace {

constexpr Seconds kShortestTurn = 0.01f;

}  // namespace

void FlameFamily::Fields(FieldList& fields, const Keys& keys) {
    fields.Add(keys.entries, entries);
    fields.Add(keys.fadeOutTime, fadeOutTime);
    fields.Add(keys.isCycling, isCycling);
    fields.Add(keys.activeTime, activeTime);
    fields.Add(keys.fadesWhenLoopEnds, fadesWhenLoopEnds);
    fields.Add(keys.fadesMainFlame, fadesMainFlame);
    fields.Add(keys.mainFlameFade, mainFlameFade);
}

void FlameFamily::Validate() {
    fadeOutTime = std::max(fadeOutTime, 0.0f);
    activeTime = std::max(activeTime, kShortestTurn);
    mainFlameFade = Clamp01(mainFlameFade);
}

void FlameFamily::Reset() {
    for (LoopDistanceObject& entry : Assigned()) entry.Reset(sheet);
    RestartCycle();
}

void FlameFamily::RestartCycle(bool isPrimed) {
    const bool skipsMainFlame = isPrimed && isCycling && !Assigned().empty();
    // Unprimed, the active level is neither an entry nor the main flame, so the next Show begins
    // with the main flame's turn. Primed, the main flame's turn counts as already used up, so the
    // next Show moves straight on to an entry.
    activeLevel = skipsMainFlame ? MainLoopObjectLevel : NoLoopDistanceObjectLevel;
    cycleElapsed = skipsMainFlame ? activeTime : 0;
    lastShown = MainLoopObjectLevel;
}

void FlameFamily::Show(Seconds elapsed, int selectedLevel) {
    const int level = isCycling ? CycledLevel(elapsed) : selectedLevel;
    SetActiveLoopDistanceObject(IsAssigned(level) ? level : MainLoopObjectLevel);
}

void FlameFamily::Stop(bool immediate) {
    for (LoopDistanceObject& entry : Assigned()) entry.StartFadeOutFlameObject(sheet, immediate, fadeOutTime);
    RestartCycle();
}

void FlameFamily::Advance(Seconds elapsed) {
    for (LoopDistanceObject& entry : Assigned()) entry.TickOneConfiguredFlameObject(sheet, elapsed);
}

bool FlameFamily::IsAssigned(int level) const {
    return level >= 0 && level < std::ssize(entries) && entries[level].IsAssigned();
}

int FlameFamily::NextAssignedAfter(int level) const {
    const int count = static_cast<int>(entries.size());
    // The search wraps and tries `level` itself last, so a lone entry follows itself. With three
    // entries, 2 leads to 0, 1, 2, and -1 also begins at 0.
    for (int step = 1; step <= count; ++step) {
        if (const int next = (level + step) % count; IsAssigned(next)) return next;
    }
    return MainLoopObjectLevel;
}

int FlameFamily::CycledLevel(Seconds elapsed) {
    const bool showsMainFlame = activeLevel == MainLoopObjectLevel;
    cycleElapsed += elapsed;
    // An entry that is no longer assigned loses the rest of its turn.
    if (cycleElapsed < activeTime && (showsMainFlame || IsAssigned(activeLevel))) return activeLevel;
    cycleElapsed = 0;
    return showsMainFlame ? NextAssignedAfter(lastShown) : MainLoopObjectLevel;
}

void FlameFamily::SetActiveLoopDistanceObject(int level) {
    // An unchanged level stops here, so the fades are started once for each change and not by
    // every Show.
    if (level == activeLevel) return;
    activeLevel = level;
    const LoopDistanceObject* chosen = level == MainLoopObjectLevel ? nullptr : &entries[level];
    // The main flame's turns leave this alone, so the cycle resumes behind the entry it showed
    // last.
    if (chosen) lastShown = level;
    mainFlame.FadeTo(chosen ? MainFlameFade() : 1);
    for (LoopDistanceObject& entry : Assigned()) {
        if (&entry == chosen) {
            entry.ActivateLoopDistanceObject(sheet);
        } else {
            entry.StartFadeOutFlameObject(sheet, false, fadeOutTime);
        }
    }
}

}  // namespace pellowin
