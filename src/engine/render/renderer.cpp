/*
 * Ties a component's life to the shared drawing order: numbered on creation, listed while enabled.
 */
#include "engine/render/renderer.h"

#include "engine/render/display.h"
#include "engine/scene/scene.h"

namespace pellowin {

void Sortable::Fields(FieldList& fields) {
    fields.Add("sortingOrder", sortingOrder);
}

void Sortable::OnCreate() {
    // Taken once, so switching a component off and on again does not change its place among
    // equals.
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

Paint Renderer::OwnPaint() const {
    Paint paint = Paint::Of(color, material);
    // `Paint::Of` is given only colour and material, so saturation is added here.
    paint.saturation = saturation;
    return paint;
}

}  // namespace pellowin
