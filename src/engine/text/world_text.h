#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/text/local_text.h"
#include "engine/text/text_block.h"

namespace pellowin {

/// A text in the world, such as the figure on a health bar, in a box that is centred on its object.
///
/// Fields: those of `Renderer` and of `TextStyle` (whose `fontSize` is in world units, 0.5 by default) and
/// `LocalText`, and `size`, the box, of which a side of 0 sets no limit.
class WorldText final : public Renderer {
public:
    void Fields(FieldList& fields) override;
    Rect Bounds() const override;

    const std::string& Text() const { return words.Literal(); }
    void SetText(std::string_view value) { words.SetLiteral(value); }
    const TextLayout& Layout() const { return block.Layout(words.Shown(), style, size); }

    TextStyle style{.fontSize = 0.5f};
    Vec2 size;

private:
    void Draw(DrawList& list, const Camera& camera) override;
    Matrix Placement() const;

    LocalText words;
    mutable TextBlock block;
};

}  // namespace pellowin
