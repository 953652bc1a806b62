/*
 * Starts the desktop game, leaving the command line and the exit status to RunProgram.
 */
#include "app/desktop_app.h"

int main(int argc, char** argv) {
    using namespace pellowin;
    // The empty operand means that CheckOperands rejects any stray argument.
    const ProgramInfo program{"pellowin", "", "Build a tower of armed blocks and roll it to the boss."};
    return RunProgram(program, argc, argv, [](const Options& options) { DesktopApp(options).Run(); });
}
