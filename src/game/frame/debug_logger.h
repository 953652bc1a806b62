#pragma once

#include "game/frame/i_logger.h"

namespace pellowin {

/// Sends each exception to the crash reporter as a non-fatal report. It writes nothing to the log.
class DebugLogger final : public ILogger {
public:
    void LogExeption(const std::exception& exception) override;
};

}  // namespace pellowin
