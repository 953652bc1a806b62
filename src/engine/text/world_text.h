#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/text/text_block.h"

namespace pellowin {

/// A text in the world, such as the figure on a health bar, in a box that is centred on its object.
///
/// Fields: those of `Renderer` and of `TextStyle` (whose `fontSize` is in world units, 0.5 by default), `text`, and
/// `size`, the box, of which a side of 0 sets no limit.
class WorldText final : public Renderer {
public:
    void Fields(FieldList& fields) override;
    Rect Bounds() const override;

    const std::string& Text() const { return text; }
    void SetText(std::string_view value) { text = value; }
    const TextLayout& Layout() const { return block.Layout(text, style, size); }

    TextStyle style{.fontSize = 0.5f};
    Vec2 size;

private:
    void Draw(DrawList& list, const Camera& camera) override;
    Matrix Placement() const;

    std::string text;
    mutable TextBlock block;
};

}  // namespace pellowin
