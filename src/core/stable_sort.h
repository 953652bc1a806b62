#pragma once

#include <algorithm>
#include <functional>

namespace pellowin {

/// Sorts a short list by ascending `key`, keeping equal items in their order. It allocates nothing, and stands in for
/// `std::stable_sort`, which this standard library cannot compile without a deprecation warning.
template <class List, class Key>
void StableSort(List& list, Key key) {
    for (auto item = list.begin(); item != list.end(); ++item) {
        std::rotate(std::ranges::upper_bound(list.begin(), item, std::invoke(key, *item), {}, key), item, item + 1);
    }
}

}  // namespace pellowin
