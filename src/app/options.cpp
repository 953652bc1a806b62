/*
 * Turns a command line into Options and runs a program with them. Parse goes through the arguments
 * once and throws at the first mistake. RunProgram then answers help before version, and checks
 * the operands only if neither was asked for, just before it calls the program. Whatever standard
 * exception comes out of this becomes one line on the error stream and an exit status.
 */
#include "app/options.h"

#include <fmt/core.h>

#include "core/strings.h"
#include "platform/app_info.h"

namespace pellowin {
namespace {

constexpr int kFailureStatus = 1;
constexpr int kUsageStatus = 2;

constexpr std::string_view kOptionsHelp = R"(  --data-dir DIR  where the player's files live
  --size WxH      the size of the window, in pixels
  --seed N        the seed of the game's random numbers
  --developer     add the cheat panels and the test scene
  --help          show this text
  --version       show the version
)";

WindowSize ParseSize(std::string_view text) {
    constexpr int kSmallest = 100;
    constexpr int kLargest = 8192;
    const std::vector<std::string_view> sides = Split(text, 'x');
    // This runs once for each side and checks the number of sides each time, so "540" and
    // "540x960x2" fail like "axb" does. Text that is no number becomes 0, which lies below the
    // smallest size and is rejected by the same test.
    const auto side = [&](std::string_view digits) {
        const int pixels = ParseNumber<int>(digits).value_or(0);
        if (sides.size() == 2 && pixels >= kSmallest && pixels <= kLargest) return pixels;
        throw UsageError(fmt::format("--size takes WxH, each from {} to {}, not \"{}\"", kSmallest, kLargest, text));
    };
    return {side(sides.front()), side(sides.back())};
}

std::uint64_t ParseSeed(std::string_view text) {
    if (const auto seed = ParseNumber<std::uint64_t>(text)) return *seed;
    throw UsageError(fmt::format("--seed takes a whole number of 0 or more, not \"{}\"", text));
}

void CheckOperands(const ProgramInfo& program, const std::vector<std::string>& operands) {
    const std::size_t wanted = program.operand.empty() ? 0 : 1;
    // The index picks the first operand too many: with none wanted, "a b" reports "a"; with one
    // wanted, it reports "b".
    if (operands.size() > wanted) throw UsageError(fmt::format("unexpected argument \"{}\"", operands[wanted]));
    if (operands.size() < wanted) throw UsageError(fmt::format("{} is missing", program.operand));
}

}  // namespace

Options Options::Parse(std::span<const char* const> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const auto value = [&]() -> std::string_view {
            // Moving the loop's own index on makes the loop skip the value afterwards. An empty
            // value counts as missing, while one that starts with a dash is taken as it stands.
            if (++i == arguments.size() || !*arguments[i]) throw UsageError(fmt::format("{} needs a value", argument));
            return arguments[i];
        };
        if (argument == "--data-dir") {
            options.dataDirectory = value();
        } else if (argument == "--size") {
            options.size = ParseSize(value());
        } else if (argument == "--seed") {
            // A seed of 0 is not the same as no seed, since the option stays empty until one is
            // given.
            options.seed = ParseSeed(value());
        } else if (argument == "--developer") {
            options.developer = true;
        } else if (argument == "--help") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument.starts_with('-') && argument != "-") {
            throw UsageError(fmt::format("unknown option \"{}\"", argument));
        } else {
            // A lone "-" ends up here along with plain words. How many operands are allowed is
            // decided later, in CheckOperands.
            options.operands.emplace_back(argument);
        }
    }
    return options;
}

int RunProgram(const ProgramInfo& program, int argc, char** argv, const std::function<void(const Options&)>& run) {
    try {
        const Options options = Options::Parse({argv + 1, argv + argc});
        // The whole line has been parsed by now, so an unknown option is reported even when it
        // stands next to --help.
        if (options.help) {
            fmt::print("Usage: {} [options] {}\n{}\n\n{}", program.name, program.operand, program.summary,
                       kOptionsHelp);
        } else if (options.version) {
            fmt::print("{} {}\n", program.name, AppInfo::Current().version);
        } else {
            CheckOperands(program, options.operands);
            run(options);
        }
        return 0;
    } catch (const UsageError& mistake) {
        // UsageError is a std::exception too, so its handler must come before the general one, or
        // a wrong command line would end with status 1.
        fmt::print(stderr, "{}: {} (see --help)\n", program.name, mistake.what());
        return kUsageStatus;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", program.name, failure.what());
        return kFailureStatus;
    }
}

}  // namespace pellowin
