/*
 * Implements a registry interface by passing its calls to one collection of refs. Derived
 * registries override `Add` or `Remove` for extra rules and call these versions to do the storing.
 */
#pragma once

#include "game/contracts/run_registries.h"
#include "game/frame/simple_collection.h"

namespace pellowin {

/// The list behind one of the run's registries.
template <class Interface, class T>
class RunRegistry : public Interface, public Tracked {
public:
    int Count() const override { return items.Count(); }
    typename Interface::Snapshot Values() const override { return items.Values(); }
    void Add(Ref<T> item) override { items.Add(item); }
    void Remove(Ref<T> item) override { items.Remove(item); }
    // Assigns a fresh collection, without calling `Remove` for each item.
    void Clear() override { items = {}; }

    Ref<T> operator[](int index) const { return items[index]; }

private:
    SimpleCollection<Ref<T>> items;
};

}  // namespace pellowin
