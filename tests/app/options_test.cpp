/*
 * Tests how the command line is read: a full set of options through Parse, and faulty ones through
 * RunProgram, which must answer with one line on stderr and status 2.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/options.h"

namespace pellowin {
namespace {

using Arguments = std::vector<const char*>;

TEST(Options, AreReadInAnyOrder) {
    const Options options =
        Options::Parse(Arguments{"-", "--seed", "7", "--size", "540x1260", "--developer", "--data-dir", "saves"});
    EXPECT_EQ(options.operands, std::vector<std::string>{"-"});
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.size, (WindowSize{540, 1260}));
    EXPECT_TRUE(options.developer);
    EXPECT_EQ(options.dataDirectory, "saves");
}

TEST(Options, AWrongCommandLineGetsOneLineAndStatusTwo) {
    // In turn: an unknown option, a missing value, a negative seed, a size without height, an
    // empty size and an unexpected operand.
    for (Arguments arguments : {Arguments{"--fast"}, Arguments{"--seed"}, Arguments{"--seed", "-1"},
                                Arguments{"--size", "540"}, Arguments{"--size", "0x0"}, Arguments{"stray"}}) {
        // The program's name takes the first place, as in argv, so arguments[1] in the messages is
        // the faulty one.
        arguments.insert(arguments.begin(), "pellowin");
        testing::internal::CaptureStderr();
        const int status = RunProgram({"pellowin"}, static_cast<int>(arguments.size()),
                                      const_cast<char**>(arguments.data()), [](const Options&) {});
        // One newline means exactly one line: silence fails as well as a longer text.
        EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1) << arguments[1];
        EXPECT_EQ(status, 2) << arguments[1];
    }
}

}  // namespace
}  // namespace pellowin
