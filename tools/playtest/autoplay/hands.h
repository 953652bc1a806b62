#pragma once

#include <initializer_list>

#include "game/data/profiles/i_player_profile_manager.h"
#include "playtest/game_view.h"

namespace pellowin {

class Playtester;

/// The moves that all of the automatic player's routines are made of. Each answers whether it did anything.
class Hands {
public:
    explicit Hands(Playtester& tester) : tester(tester) {}

    /// Taps the first control inside the object that a finger can use now, and lets the screen answer.
    bool TryTap(const Object* object);
    /// The first of these paths that works.
    bool TryTapAny(std::initializer_list<std::string_view> paths);
    /// Taps where the tutorial points.
    bool FollowSpotlight();
    /// Takes what an open popup offers for free, and closes it.
    bool AnswerPopup();
    /// Goes to a tab of the footer, unless it is there.
    bool OpenTab(std::string_view tab);
    /// Waits for a popup to open or a list to scroll.
    bool Pause();

private:
    Playtester& tester;
};

template <class Kind>
Kind& ProfileOfGame() {
    return *ServiceOfGame<IPlayerProfileManager>().Get<Kind>();
}

}  // namespace pellowin
