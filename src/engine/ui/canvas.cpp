/*
 * Fits outermost canvases to the viewport and enters canvases in the shared stack when enabled.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/render/display.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_stack.h"

namespace pellowin {

float Canvas::ScaleFactor() {
    const Vec2 screen = Shared<Display>().Viewport().Size();
    // The smaller ratio keeps the whole reference in view: 1080 by 2400 pixels gives min(1, 1.25)
    // = 1.
    return std::min(screen.x / kReferenceSize.x, screen.y / kReferenceSize.y);
}

void Canvas::OnEnable() {
    Shared<CanvasStack>().Add(*this);
}

bool Canvas::IsNested() const {
    return GetObject().Parent() && GetObject().Parent()->GetInParents<Canvas>();
}

void Canvas::FitScreen() {
    const float scale = ScaleFactor();
    // An empty viewport would make the division below one by zero.
    if (IsNested() || scale <= 0) return;
    const Rect screen = Shared<Display>().Viewport();
    RectTransform& area = GetRect();
    area.SetAnchors({}, {});
    area.SetSizeDelta(screen.Size() / scale);
    area.SetAnchoredPosition(screen.Center());
    GetObject().SetLocalScale(Vec3::Uniform(scale));
}

}  // namespace pellowin
