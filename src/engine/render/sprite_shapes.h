#pragma once

#include "engine/render/draw_list.h"

namespace pellowin {

/// Where a partly filled sprite starts to fill: from a side, or round its centre from the top.
enum class FillDirection { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// Stretches a sprite over `area` and leaves its slice borders unstretched. `pixelSize` is the length, in the units of
/// `area`, of one pixel of the artwork. Borders that do not fit shrink.
void DrawSliced(DrawList& list, const Matrix& transform, const Rect& area, Sprite sprite, float pixelSize,
                const Paint& paint);

/// Covers `area` with copies of a sprite, one of which lies on `tile`.
void DrawTiled(DrawList& list, const Matrix& transform, const Rect& area, Sprite sprite, const Rect& tile,
               const Paint& paint);

/// Shows the share `amount`, from 0 to 1, of a sprite (or plain colour) stretched over `area`.
void DrawFilled(DrawList& list, const Matrix& transform, const Rect& area, Sprite sprite, FillDirection direction,
                float amount, const Paint& paint);

/// The part of `transform`'s space that can reach the list's clip rectangle.
Rect VisibleArea(const DrawList& list, const Matrix& transform);

}  // namespace pellowin
