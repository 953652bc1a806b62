#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/window.h"

namespace pellowin {

/// The command line was wrong. The message is one line.
class UsageError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The command line that the game and the scripted player share.
struct Options {
    std::optional<std::filesystem::path> dataDirectory;
    std::optional<WindowSize> size;
    std::optional<std::uint64_t> seed;
    bool developer = false;
    bool help = false;
    bool version = false;
    /// Whatever is no option.
    std::vector<std::string> operands;

    /// Throws `UsageError`.
    static Options Parse(std::span<const char* const> arguments);
};

/// What a program says of itself under `--help`.
struct ProgramInfo {
    std::string_view name;
    /// The name of its one operand, if it takes one.
    std::string_view operand;
    std::string_view summary;
};

/// A whole `main`: answers `--help` and `--version`, turns a wrong command line into one line and status 2, and what
/// `run` throws into one line and status 1.
int RunProgram(const ProgramInfo& program, int argc, char** argv, const std::function<void(const Options&)>& run);

}  // namespace pellowin
