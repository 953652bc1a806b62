/*
 * Keeps the canvases in order, lays them out in the scene's layout phase and draws them as the
 * display's overlay. Drawing and raycasts share `Visit`, so the widget painted last also wins the
 * pointer.
 */
#include "engine/ui/canvas_stack.h"

#include <algorithm>

#include "core/stable_sort.h"
#include "engine/render/display.h"
#include "engine/scene/scene.h"

namespace pellowin {
namespace {

bool IsHit(const Widget& widget, const Look& look, Vec2 point) {
    if (!look.catchesPointer || !widget.CatchesPointer() || !look.clip.Contains(point)) return false;
    if (!look.pointerHole.IsEmpty() && look.pointerHole.Contains(point)) return false;
    if (widget.LaidOutScreenRect().IsEmpty()) return false;
    const Rect& area = widget.GetRect().LaidOutRect();
    const Vec2 margin{widget.HitMargin(), widget.HitMargin()};
    // The margin is in the widget's own units, so the point is brought into its space.
    return Rect{area.min - margin, area.max + margin}.Contains(widget.GetRect().ScreenToLocal(point));
}

}  // namespace

CanvasStack::CanvasStack() {
    Scene::Current().AddSystem(Phase::Layout, this, [this] { LayOut(); });
    Shared<Display>().OnDrawOverlay.Add(this, &CanvasStack::Draw);
}

void CanvasStack::Add(Canvas& canvas) {
    // Enabling a canvas again must not list it twice.
    if (std::ranges::find(canvases, &canvas, &Ref<Canvas>::Get) == canvases.end()) canvases.emplace_back(&canvas);
}

void CanvasStack::Draw(DrawList& list) {
    Visit([&](Widget& widget, const Look& look) {
        if (look.alpha <= 0 || look.clip.IsEmpty()) return;
        const ClipScope clip(list, look.clip);
        widget.Draw(list, look.distortion * widget.GetObject().LocalToWorld(), look);
    });
}

std::vector<Object*> CanvasStack::RaycastAll(Vec2 screenPoint) {
    std::vector<Object*> hits;
    Visit([&](const Widget& widget, const Look& look) {
        // Several widgets on one object, visited in a row, count once.
        const bool isListed = !hits.empty() && hits.back() == &widget.GetObject();
        if (!isListed && IsHit(widget, look, screenPoint)) hits.push_back(&widget.GetObject());
    });
    // Puts the topmost first.
    std::ranges::reverse(hits);
    return hits;
}

Object* CanvasStack::Raycast(Vec2 screenPoint) {
    if (!Shared<Display>().Viewport().Contains(screenPoint)) return nullptr;
    Object* hit = nullptr;
    Visit([&](const Widget& widget, const Look& look) {
        // Later hits replace earlier ones, which leaves the topmost.
        if (IsHit(widget, look, screenPoint)) hit = &widget.GetObject();
    });
    return hit;
}

void CanvasStack::LayOut() {
    // Dead references go first, as sorting and the loop dereference each one. The sort is stable,
    // so canvases of equal order keep their places.
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    StableSort(canvases, [](const Ref<Canvas>& canvas) { return canvas->SortOrder(); });

    for (const Ref<Canvas>& canvas : canvases) {
        if (!canvas->IsRunning() || canvas->IsNested()) continue;
        // Sets the size that the layout then works from.
        canvas->FitScreen();
        canvas->GetRect().LayOutNow();
    }
}

}  // namespace pellowin
