#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace pellowin {

class Camera;

/// Whatever has a place in the order of drawing. A higher `sortingOrder` is in front; among equals the nearer one is,
/// and then the one created later, which in a template is the one written later.
///
/// Derive from it directly for a custom draw. Overrides of its three hooks must call these.
class Sortable : public Component {
public:
    void Fields(FieldList& fields) override;

    int sortingOrder = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Counts up from 1 in the order of creation.
    std::uint64_t Serial() const { return serial; }

private:
    friend class DrawOrder;

    virtual bool IsGroup() const { return false; }
    /// The list's view is the camera's: shapes are given in world units. It must not change the scene.
    virtual void Draw(DrawList&, const Camera&) {}

    std::uint64_t serial = 0;
    std::size_t slot = 0;
};

/// Makes everything on and below its object sort as one, by this `sortingOrder` and this object's depth, so that two
/// rigs never interleave. The orders of its members then count only among themselves. Groups may nest.
class SortingGroup final : public Sortable {
    bool IsGroup() const override { return true; }
};

/// Shows something in the world for as long as it is enabled.
///
/// Fields: `sortingOrder`, `color`, `saturation` (0 is grey) and `material` (see `Material`).
class Renderer : public Sortable {
public:
    void Fields(FieldList& fields) override;

    /// What it covers in the world.
    virtual Rect Bounds() const = 0;

    Color color;
    float saturation = 1;
    Material material;

protected:
    Paint OwnPaint() const;
};

}  // namespace pellowin
