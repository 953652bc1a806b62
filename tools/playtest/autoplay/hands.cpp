/*
 * Turns the automatic player's moves into taps on the tester. TryTap does the work for named
 * controls, and waits a moment after a tap so that the caller's next look sees the answer.
 */
#include "playtest/autoplay/hands.h"

#include <algorithm>

#include "engine/ui/controls/control.h"
#include "game/frame/screens/i_screen_manager.h"
#include "playtest/playtester.h"

namespace pellowin {
namespace {

constexpr double kReactionSeconds = 0.2;
constexpr double kSettleSeconds = 0.6;

}  // namespace

bool Hands::TryTap(const Object* object) {
    if (!object) return false;
    for (const Control* control : object->GetAllInChildren<Control>()) {
        const std::optional<Vec2> point = control->IsUsable() ? FindTapPoint(control->GetObject()) : std::nullopt;
        if (!point) continue;
        tester.Tap(*point);
        tester.Wait(kReactionSeconds);
        return true;
    }
    return false;
}

bool Hands::TryTapAny(std::initializer_list<std::string_view> paths) {
    return std::ranges::any_of(paths, [this](std::string_view path) { return TryTap(FindActive(path)); });
}

bool Hands::FollowSpotlight() {
    const IScreenManager& screens = ServiceOfGame<IScreenManager>();
    if (!screens.IsSpotLightEnabled()) return false;
    tester.Wait(kSettleSeconds);
    // The spotlight may go out during the wait, so it is checked again before the tap.
    if (screens.IsSpotLightEnabled()) tester.Tap(CenterOf("Spotlight/Hole"));
    tester.Wait(kReactionSeconds);
    return true;
}

bool Hands::AnswerPopup() {
    if (!ServiceOfGame<IScreenManager>().IsEnyPopupActive()) return false;
    // The order matters, as the first path that can be tapped wins: rewards come before the ways
    // out.
    return TryTapAny(
        {"Card1", "CollectButton", "ClaimButton", "ContinueButton", "BackButton", "LeaveButton", "Cancel", "Close"});
}

bool Hands::Pause() {
    tester.Wait(kSettleSeconds);
    return true;
}

bool Hands::OpenTab(std::string_view tab) {
    // For "Shop" this looks for ShopScreen and taps Footer/Shop. False means that it is already
    // there or that the tap failed.
    return !IsShowingScreen(fmt::format("{}Screen", tab)) && TryTap(FindActive(fmt::format("Footer/{}", tab)));
}

}  // namespace pellowin
