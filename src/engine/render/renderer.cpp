#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/scene.h"

namespace pellowin {

void Sortable::Fields(FieldList& fields) {
    fields.Add("sortingOrder", sortingOrder);
}

void Sortable::OnCreate() {
    serial = Shared<Display>().order.NextSerial();
}

void Sortable::OnEnable() {
    Shared<Display>().order.Add(*this);
}

void Sortable::OnDisable() {
    Shared<Display>().order.Remove(*this);
}

void Renderer::Fields(FieldList& fields) {
    Sortable::Fields(fields);
    fields.Add("color", color);
    fields.Add("saturation", saturation);
    fields.Add("material", material);
}

bool Renderer::IsVisible() const {
    return IsRunning() && std::ranges::any_of(Shared<Display>().Cameras(), [this](const Camera* camera) {
               return camera->cullingMask.Contains(GetObject().Layer()) && camera->WorldView().Overlaps(Bounds());
           });
}

Paint Renderer::OwnPaint() const {
    Paint paint = Paint::Of(color, material);
    paint.saturation = saturation;
    return paint;
}

}  // namespace pellowin
