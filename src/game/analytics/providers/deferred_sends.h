#pragma once

#include <utility>
#include <vector>

namespace pellowin {

/// The sends that a provider holds back while its service starts, oldest first.
template <class Send>
class DeferredSends {
public:
    static constexpr std::size_t MaxQueuedEvents = 64;

    /// False, and the send is dropped, when the queue is full.
    bool Add(Send send) {
        if (sends.size() >= MaxQueuedEvents) return false;
        sends.push_back(std::move(send));
        return true;
    }

    std::vector<Send> TakeAll() { return std::exchange(sends, {}); }
    void Clear() { sends.clear(); }

private:
    std::vector<Send> sends;
};

}  // namespace pellowin
