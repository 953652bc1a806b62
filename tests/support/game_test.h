#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "game/data/profiles/i_player_profile_manager.h"
#include "playtest/game_view.h"
#include "playtest/script.h"
#include "support/inline_content.h"

namespace pellowin {

/// The real game, with its real start-up and content, on a virtual clock. An error that is logged or reported and not
/// allowed fails the test.
///
///     Play("given tutorial-done");
///     tester.WaitForStartUp();
///     Service<IGameService>().StartPlay();
///     Play("wait-for event BossEnter within 200");
class GameTest : public testing::Test {
protected:
    void TearDown() override { tester.Quit(); }

    /// Runs lines of the scripted player and answers what they print.
    std::string Play(std::string script) {
        std::istringstream lines(std::move(script));
        std::ostringstream printed;
        RunScript(tester, lines, printed);
        return printed.str();
    }

    /// Waits for start-up if need be, as does `Profile`.
    template <class Interface>
    Interface& Service() {
        tester.WaitForStartUp();
        return ServiceOfGame<Interface>();
    }

    template <class Kind>
    Kind& Profile() {
        return *Service<IPlayerProfileManager>().template Get<Kind>();
    }

    Playtester tester;
};

}  // namespace pellowin
