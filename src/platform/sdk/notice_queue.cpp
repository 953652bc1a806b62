/*
 * Runs notices from a list swapped out beforehand, so one that posts another neither disturbs the
 * loop nor has it delivered early.
 */
#include "platform/sdk/notice_queue.h"

#include <utility>

#include "core/log.h"

namespace pellowin {

void NoticeQueue::Deliver() {
    for (const Notice& notice : std::exchange(waiting, {})) {
        try {
            notice();
        } catch (const std::exception& exception) {
            Log::Exception(exception);
        }
    }
}

}  // namespace pellowin
