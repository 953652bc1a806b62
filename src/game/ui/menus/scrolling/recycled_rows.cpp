/*
 * Connects a recycling list to its subclass: when the list needs a row filled, `Bind` is called,
 * and scrolling is turned into bus events at fixed steps.
 */
#include "game/ui/menus/scrolling/recycled_rows.h"

#include <fmt/core.h>

#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"

namespace pellowin {

RecyclingList& RecycledRowsBase::List() const {
    return GetObject().Require<RecyclingList>();
}

void RecycledRowsBase::ResetItems(std::size_t count) {
    List().ResetItems(static_cast<int>(count));
}

Object& RecycledRowsBase::FaceOf(const Object& row, std::string_view name) {
    if (Object* face = row.FindChild(name)) return *face;
    throw std::logic_error(fmt::format("{} has no child {}", row.Path(), name));
}

void RecycledRowsBase::OnCreate() {
    Bootstrapper::Inject(this, eventBus);
    List().OnBindRow.Add(this, &RecycledRowsBase::Bind);
    // `Tick` divides by `tickStep`, so with a step of 0 it must stay unsubscribed.
    if (tickStep > 0) List().View().onValueChanged.Add(this, &RecycledRowsBase::Tick);
}

void RecycledRowsBase::Tick(float normalizedPosition) {
    // With a step of 0.25, position 0.3 gives 1.2 and rounds to 1. Small movements around it
    // publish nothing more.
    const int centered = RoundToInt(normalizedPosition / tickStep);
    if (eventBus && std::exchange(lastCenteredIndex, centered) != centered) eventBus->Publish(BusKeys::TowerScroll);
}

}  // namespace pellowin
