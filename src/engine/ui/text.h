#pragma once

#include <string>

#include "engine/text/local_text.h"
#include "engine/text/text_block.h"
#include "engine/ui/widget.h"

namespace pellowin {

/// Rich text in its rectangle, always in the player's language: `Text: {key: TEXT_PLAY, fontSize: 64}`.
///
/// Fields: `color`, those of `LocalText` and `TextStyle`, and `mirror`, which is on by default and swaps left and right
/// alignment in a right-to-left language.
class Text final : public Graphic {
public:
    void Fields(FieldList& fields) override;

    /// What was last given to `SetText`, before any digit is converted.
    const std::string& GetText() const { return words.Literal(); }
    /// Replaces the key too. Setting the same text again costs nothing.
    void SetText(std::string_view value) { words.SetLiteral(value); }
    const std::string& Key() const { return words.Key(); }
    /// Shows that key's text, and follows the language from then on. A key without a text leaves `GetText` showing.
    void SetKey(std::string_view value) { words.SetKey(value); }
    /// What the player reads.
    const std::string& ShownText() const { return words.Shown(); }

    void SetLocalDigits(bool value) { words.SetLocalDigits(value); }
    void SetMirror(bool value) { mirror = value; }
    /// The style's alignment, mirrored if it has to be.
    TextAlignment ShownAlignment() const;

    /// Of the shown text in the rectangle as it was last laid out.
    const TextLayout& Layout();

    std::optional<Vec2> ContentSize(Vec2 limit) override;
    void Draw(DrawList& list, const Matrix& transform, const Look& look) override;

    TextStyle style;

private:
    LocalText words;
    bool mirror = true;

    TextBlock block;
    TextBlock freeBlock;
    TextBlock wrappedBlock;
};

}  // namespace pellowin
