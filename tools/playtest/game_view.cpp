/*
 * Answers questions about the running game by reading its live scene and services, and changes
 * nothing in it. Screen and popup checks go through HasStartedUp first, so that they answer false
 * during start-up instead of asking for a service that is not there yet. Objects are found by the
 * end of their path through FindActive, which CenterOf builds on, while the text checks look at
 * what FindVisibleTexts reports.
 */
#include "playtest/game_view.h"

#include <algorithm>

#include "game/frame/bootstrapper.h"
#include "game/frame/screens/i_screen_manager.h"
#include "game/frame/screens/loading_screen.h"
#include "playtest/playtester.h"

namespace pellowin {
namespace {

// Matches whole names from the last one back, going up one parent for each. For "Shop/Buy", Buy
// must lie directly in Shop; "op/Buy" fails, as "op" does not end in the parent's name Shop. An
// empty path matches nothing.
bool PathEndsWith(const Object& object, std::string_view path) {
    const std::string& name = object.Name();
    if (!path.ends_with(name) || name.empty()) return false;
    path.remove_suffix(name.size());
    if (path.empty()) return true;
    return path.ends_with('/') && object.Parent() && PathEndsWith(*object.Parent(), path.substr(0, path.size() - 1));
}

}  // namespace

bool HasStartedUp() {
    const auto isLoadingScreen = [](const Object* object) { return object->Get<LoadingScreen>() != nullptr; };
    return Bootstrapper::IsReady() && std::ranges::none_of(Scene::Current().Root().Children(), isLoadingScreen);
}

bool IsShowingScreen(std::string_view name) {
    const Screen* screen = HasStartedUp() ? ServiceOfGame<IScreenManager>().CurrentScreen() : nullptr;
    return screen && EqualsIgnoringCase(screen->Name(), name);
}

bool IsShowingPopup(std::string_view name) {
    return HasStartedUp() && ServiceOfGame<IScreenManager>().IsCurrentPopup(name);
}

Object* FindActive(std::string_view path) {
    Object* found = nullptr;
    Scene::Current().Root().Visit(Search::ActiveOnly, [&](Object& object) {
        if (PathEndsWith(object, path)) found = &object;
        return found != nullptr;
    });
    return found;
}

Vec2 CenterOf(std::string_view path) {
    const Object* object = FindActive(path);
    const std::optional<Rect> rect = object ? WindowRectOf(*object) : std::nullopt;
    if (!rect) throw PlaytestFailure(fmt::format("{} is not on the interface", path));
    return rect->Center();
}

bool IsShowingText(std::string_view part) {
    return std::ranges::any_of(FindVisibleTexts(),
                               [&](const VisibleText& shown) { return shown.text.find(part) != std::string::npos; });
}

std::vector<std::string> TextFaults() {
    std::vector<std::string> faults;
    for (const VisibleText& shown : FindVisibleTexts()) {
        // One text can have several faults and then gets a line for each.
        const auto note = [&](std::string_view fault) {
            faults.push_back(fmt::format("{} {}: {}", shown.path, fault, shown.text));
        };
        if (shown.overflows) note("overflows its box");
        if (shown.lacksGlyph) note("lacks a glyph");
        if (shown.lacksTranslation || shown.text.starts_with('#')) note("shows a key");
    }
    return faults;
}

}  // namespace pellowin
