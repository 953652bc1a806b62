/*
 * Runs one script against the game, from a file or standard input, and writes what the script
 * prints to standard output.
 */
#include <fstream>
#include <iostream>

#include "app/options.h"
#include "playtest/script.h"

namespace pellowin {
namespace {

void Play(const Options& options) {
    const std::string& name = options.operands.front();
    std::ifstream file;
    if (name != "-") file.open(name);
    // Opening a directory as a stream can succeed on some platforms, so it is refused by itself.
    if (name != "-" && (!file || std::filesystem::is_directory(name)))
        throw UsageError("cannot read the script " + name);

    GameSettings settings{.seed = options.seed.value_or(0), .developer = options.developer};
    if (options.size) settings.size = *options.size;
    Playtester tester(settings, options.dataDirectory);
    tester.KeepLogFile();
    RunScript(tester, name == "-" ? std::cin : file, std::cout);
    // Errors from shutting down throw here; the destructor would drop them.
    tester.Quit();
}

}  // namespace
}  // namespace pellowin

int main(int argc, char** argv) {
    const pellowin::ProgramInfo program{"pellowin-playtest", "SCRIPT",
                                        "Plays the real game from a script (- is standard input), without a window."};
    return pellowin::RunProgram(program, argc, argv, pellowin::Play);
}
