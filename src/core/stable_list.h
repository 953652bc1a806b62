#pragma once

#include <memory>
#include <vector>

namespace pellowin {

/// A list that may be changed, or even destroyed, while it is being walked: a walk keeps seeing the items it began
/// with. Walking allocates nothing; only a change during a walk copies the list.
template <class T>
class StableList {
public:
    /// The items at one moment.
    class Snapshot {
    public:
        const T* begin() const { return items ? items->data() : nullptr; }
        const T* end() const { return begin() + size(); }
        std::size_t size() const { return items ? items->size() : 0; }
        bool empty() const { return size() == 0; }

    private:
        friend class StableList;
        std::shared_ptr<std::vector<T>> items;
    };

    Snapshot Walk() const { return current; }
    std::size_t Size() const { return current.size(); }

    /// The list itself, to change it. Do not keep the reference.
    std::vector<T>& Edit() {
        if (current.items.use_count() != 1) {
            current.items = std::make_shared<std::vector<T>>(current.begin(), current.end());
        }
        return *current.items;
    }

private:
    Snapshot current;
};

}  // namespace pellowin
