#pragma once

#include "engine/ui/widget.h"

namespace pellowin {

/// The root of a tree of interface objects, drawn over the world in hierarchy order. It covers the screen, and scales
/// so that at least `kReferenceSize` units are in view: a taller or wider screen shows more.
///
/// Canvases are drawn by ascending `sortOrder`. One inside another keeps its own rectangle, but is drawn in its own
/// turn and free of the masks and groups above it.
class Canvas final : public Widget {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};

    /// Screen pixels to a canvas unit.
    static float ScaleFactor();

    void Fields(FieldList& fields) override { fields.Add("sortOrder", sortOrder); }

    int SortOrder() const { return sortOrder; }

private:
    friend class CanvasStack;

    void OnCreate() override { FitScreen(); }
    void OnEnable() override;

    bool IsNested() const;
    void FitScreen();

    int sortOrder = 0;
};

}  // namespace pellowin
