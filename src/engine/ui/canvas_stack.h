#pragma once

#include <vector>

#include "engine/ui/canvas.h"

namespace pellowin {

/// All canvases of the scene: lays them out each frame, draws them and finds what lies under a point. Reach it as
/// `Shared<CanvasStack>()`.
class CanvasStack final : public Tracked {
public:
    CanvasStack();

    void Add(Canvas& canvas);

    /// Every object that stops the pointer at that screen point, the frontmost first.
    std::vector<Object*> RaycastAll(Vec2 screenPoint);
    /// The frontmost of those, or null.
    Object* Raycast(Vec2 screenPoint);

    /// Shows `visitor(Widget&, const Look&)` every running widget, back to front.
    template <class Visitor>
    void Visit(Visitor&& visitor) {
        for (const Ref<Canvas>& canvas : canvases) {
            if (canvas && canvas->IsRunning()) VisitTree(canvas->GetRect(), Look{}, visitor);
        }
    }

private:
    template <class Visitor>
    static void VisitTree(RectTransform& rect, Look look, Visitor& visitor) {
        const std::span<const Ref<Widget>> widgets = rect.Widgets();
        for (const Ref<Widget>& widget : widgets) {
            if (widget->IsRunning()) widget->Adjust(look);
        }
        for (const Ref<Widget>& widget : widgets) {
            if (widget->IsRunning()) visitor(*widget, look);
        }
        for (Object* child : rect.GetObject().Children()) {
            if (child->IsActive() && !child->Get<Canvas>()) VisitTree(RectTransform::Of(*child), look, visitor);
        }
    }

    void LayOut();
    void Draw(DrawList& list);

    /// By ascending sort order, and the older first among equals.
    std::vector<Ref<Canvas>> canvases;
};

}  // namespace pellowin
