#pragma once

#include <functional>
#include <vector>

namespace pellowin {

/// The answers of the outside services, which never come inside the call that asked for them.
class NoticeQueue {
public:
    using Notice = std::function<void()>;

    void Post(Notice notice) { waiting.push_back(std::move(notice)); }
    /// Delivers what was posted before this call. A notice that throws is logged, and the rest still arrive.
    void Deliver();

private:
    std::vector<Notice> waiting;
};

}  // namespace pellowin
