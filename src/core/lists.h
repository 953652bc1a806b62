#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace pellowin {

/// The first row whose `member` equals `key`; null when there is none.
template <class Rows, class Key, class Member>
auto* FindRow(Rows& rows, const Key& key, Member member) {
    const auto found = std::ranges::find_if(rows, [&](const auto& row) { return std::invoke(member, row) == key; });
    return found == rows.end() ? nullptr : &*found;
}

template <class List, class T>
bool Contains(const List& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

/// Appends `item` unless the list holds it already. Answers whether it did.
template <class T>
bool AddUnique(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if (Contains(list, item)) return false;
    list.push_back(item);
    return true;
}

}  // namespace pellowin
