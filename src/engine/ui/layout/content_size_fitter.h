#pragma once

#include "engine/ui/widget.h"

namespace pellowin {

/// Gives its rectangle the `width`, the `height` or both that the layout group or text on its object asks for. A text
/// that would be wider than `maxWidth` shrinks or wraps instead. A fitted height is at least `minHeight`.
class ContentSizeFitter final : public Widget {
public:
    void Fields(FieldList& fields) override;
    bool Arrange() override;

private:
    std::optional<Vec2> Measure(Vec2 limit) const;

    bool width = false;
    bool height = false;
    float maxWidth = kUnlimited;
    float minHeight = 0;
};

}  // namespace pellowin
