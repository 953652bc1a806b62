#pragma once

#include <algorithm>
#include <stdexcept>

#include "core/stable_list.h"

namespace pellowin {

/// The list under the run's registries. Items may come and go while it is being walked.
template <class T>
class SimpleCollection {
public:
    virtual ~SimpleCollection() = default;

    virtual void Add(T item) { objects.Edit().push_back(std::move(item)); }

    /// Removes the first equal item, if there is one.
    virtual void Remove(T item) {
        std::vector<T>& items = objects.Edit();
        if (const auto found = std::ranges::find(items, item); found != items.end()) items.erase(found);
    }

    /// Throws for a position outside the list.
    T operator[](int index) const {
        if (index < 0 || index >= Count()) throw std::out_of_range("The collection has no item at that position");
        return Values().begin()[index];
    }

    int Count() const { return static_cast<int>(objects.Size()); }
    /// The items as they are now, without a copy. Later changes do not disturb a walk over them.
    typename StableList<T>::Snapshot Values() const { return objects.Walk(); }

private:
    StableList<T> objects;
};

}  // namespace pellowin
