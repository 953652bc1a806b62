#pragma once

#include "engine/ui/rect_transform.h"

namespace pellowin {

class DrawList;
struct Paint;

/// What an interface object hands down to everything below it.
struct Look {
    /// `paint`, faded and greyed.
    Paint Apply(Paint paint) const;

    float alpha = 1;
    float saturation = 1;
    /// What the masks leave, in screen pixels.
    Rect clip{{-kUnlimited, -kUnlimited}, {kUnlimited, kUnlimited}};
    /// Moves the picture on the screen, but not the place that takes the pointer.
    Matrix distortion;
    bool catchesPointer = true;
    /// Where, in screen pixels, the pointer passes through all the same.
    Rect pointerHole;
};

/// A component that takes part in the layout, the picture or the hit test of a `Canvas`. Only running ones do.
class Widget : public Component {
public:
    RectTransform& GetRect() const;
    /// In screen pixels, as of the last layout.
    Rect LaidOutScreenRect() const;

    /// Runs every frame, after its children are laid out. Answer true after resizing anything, for another round.
    virtual bool Arrange() { return false; }
    /// The size that its content asks for. A side of `limit` that is 0 is free.
    virtual std::optional<Vec2> ContentSize(Vec2 /*limit*/) { return std::nullopt; }
    /// Changes the look of its own object and all below it.
    virtual void Adjust(Look&) const {}
    /// `transform` takes the object's own space to the screen.
    virtual void Draw(DrawList&, const Matrix& /*transform*/, const Look&) {}
    virtual bool CatchesPointer() const { return false; }
    /// How far beyond its rectangle it does so.
    virtual float HitMargin() const { return 0; }

private:
    mutable Ref<RectTransform> rect;
};

/// A widget that shows something in a `color`. With `raycastTarget` it stops the pointer, even at alpha 0.
class Graphic : public Widget {
public:
    void Fields(FieldList& fields) override;

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    bool CatchesPointer() const override { return raycastTarget; }

private:
    Color color;
    bool raycastTarget = false;
};

}  // namespace pellowin
