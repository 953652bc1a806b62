#pragma once

// What a player can see of the running game. Points and areas are in pixels from the window's top left corner.

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/inspection.h"
#include "game/frame/project_context.h"

namespace pellowin {

/// A service of the running game. Throws before start-up has made it.
template <class Service>
Service& ServiceOfGame() {
    return Shared<ProjectContext>().RequireService<Service>();
}

/// Start-up is over and the loading screen is gone.
bool HasStartedUp();
/// Whether or not a popup lies over it.
bool IsShowingScreen(std::string_view name);
bool IsShowingPopup(std::string_view name);

/// The first active object whose path ends in these whole names, or null.
Object* FindActive(std::string_view path);
/// Throws `PlaytestFailure` when there is no such object.
Vec2 CenterOf(std::string_view path);

bool IsShowingText(std::string_view part);
/// The visible texts that overflow their box, lack a glyph or show a raw key, a line each.
std::vector<std::string> TextFaults();

}  // namespace pellowin
