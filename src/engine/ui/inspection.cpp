/*
 * Walks the widgets of the canvas stack to report what shows and where a tap would land. A
 * widget's visible part is its rectangle cut by its clip and the viewport; `Probe` then casts rays
 * into it to learn what is in front. All of this works in screen coordinates, and only results are
 * turned into window ones.
 */
#include "engine/ui/inspection.h"

#include "engine/render/display.h"
#include "engine/scene/scene.h"
#include "engine/text/text_locale.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/text.h"

namespace pellowin {
namespace {

/// The shares of a rectangle at which a tap is tried, the middle first.
constexpr std::array kProbeShares{0.5f, 0.15f, 0.85f};

Vec2 ToWindow(Vec2 screenPoint) {
    return {screenPoint.x, Shared<Display>().WindowSize().y - screenPoint.y};
}

// Turning y over swaps top and bottom, so the new minimum comes from the old top: in a window 100
// high, y from 10 to 30 becomes 70 to 90.
Rect ToWindow(const Rect& screen) {
    return {ToWindow(Vec2{screen.min.x, screen.max.y}), ToWindow(Vec2{screen.max.x, screen.min.y})};
}

Rect VisiblePart(const Widget& widget, const Look& look) {
    return widget.LaidOutScreenRect().Intersection(look.clip).Intersection(Shared<Display>().Viewport());
}

/// A window point in `area` at which the frontmost object satisfies `isWanted`.
template <class Predicate>
std::optional<Vec2> Probe(const Rect& area, Predicate isWanted) {
    if (area.IsEmpty()) return std::nullopt;
    for (const float y : kProbeShares) {
        for (const float x : kProbeShares) {
            // Tries up to nine points. In an area of 200 by 100 at the origin these begin with
            // (100, 50), (30, 50) and (170, 50), so something over the middle does not rule the
            // area out.
            const Vec2 point = area.min + area.Size() * Vec2{x, y};
            const Object* hit = Shared<CanvasStack>().Raycast(point);
            if (hit && isWanted(*hit)) return ToWindow(point);
        }
    }
    return std::nullopt;
}

bool LacksTranslation(const Text& text) {
    return !text.Key().empty() && !Shared<TextLocale>().Translate(text.Key());
}

}  // namespace

std::vector<TappableControl> FindTappableControls() {
    std::vector<TappableControl> found;
    Shared<CanvasStack>().Visit([&](Widget& widget, const Look& look) {
        const Control* control = widget.As<Control>();
        if (!control || !control->IsUsable()) return;
        const Rect area = VisiblePart(widget, look);
        // The hit must lead to this very control: a label inside a button counts for the button,
        // another control on top does not.
        const auto point = Probe(area, [&](const Object& hit) { return hit.GetInParents<Control>() == control; });
        if (point) found.push_back({&widget.GetObject(), widget.GetObject().Path(), ToWindow(area), *point});
    });
    return found;
}

std::vector<VisibleText> FindVisibleTexts() {
    std::vector<VisibleText> found;
    Shared<CanvasStack>().Visit([&](Widget& widget, const Look& look) {
        Text* text = widget.As<Text>();
        if (!text || look.alpha * text->Alpha() <= 0 || VisiblePart(widget, look).IsEmpty()) return;
        // An empty text is still reported if its key has no translation.
        if (text->ShownText().empty() && !LacksTranslation(*text)) return;
        const TextLayout& layout = text->Layout();
        // The whole rectangle, including what is clipped, unlike the area of a tappable control.
        found.push_back({widget.GetObject().Path(), text->ShownText(), ToWindow(widget.LaidOutScreenRect()),
                         layout.Overflows(), !layout.MissingCharacters().empty(), LacksTranslation(*text)});
    });
    return found;
}

std::optional<Rect> WindowRectOf(const Object& object) {
    const RectTransform* rect = object.Get<RectTransform>();
    if (!rect || !object.GetInParents<Canvas>()) return std::nullopt;
    return ToWindow(rect->ScreenRect());
}

std::optional<Vec2> FindTapPoint(const Object& object) {
    std::optional<Vec2> point;
    const Control* owner = object.GetInParents<Control>();
    // For a part of a control, such as a button's label, a hit anywhere on that control will do.
    const auto reachesObject = [&](const Object& hit) {
        return hit.IsInside(object) || (owner && hit.GetInParents<Control>() == owner);
    };
    Shared<CanvasStack>().Visit([&](const Widget& widget, const Look& look) {
        // The first widget with a reachable point decides; the rest of the visit does nothing.
        if (!point && widget.GetObject().IsInside(object)) point = Probe(VisiblePart(widget, look), reachesObject);
    });
    return point;
}

}  // namespace pellowin
