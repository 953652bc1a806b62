#pragma once

#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/widget.h"

namespace pellowin {

/// Rich text in its rectangle, always in the player's language: `Text: {key: TEXT_PLAY, fontSize: 64}`.
///
/// Fields: `key` or a literal `text`, `color`, all of `TextStyle`, and two switches that are on by default and matter
/// in a right-to-left language: `localDigits` writes its digits, and `mirror` swaps left and right alignment.
class Text final : public Graphic {
public:
    void Fields(FieldList& fields) override;

    /// What was last given to `SetText`, before any digit is converted.
    const std::string& GetText() const { return text; }
    /// Replaces the key too. Setting the same text again costs nothing.
    void SetText(std::string_view value);
    const std::string& Key() const { return key; }
    /// Shows that key's text, and follows the language from then on. A key without a text leaves `GetText` showing.
    void SetKey(std::string_view value);
    /// What the player reads.
    const std::string& ShownText();

    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);
    void SetLocalDigits(bool value);
    void SetMirror(bool value);
    /// The style's alignment, mirrored if it has to be.
    TextAlignment ShownAlignment() const;

    /// Of the shown text in the rectangle as it is now.
    const TextLayout& Layout();

    std::optional<Vec2> ContentSize(Vec2 limit) override;
    void Draw(DrawList& list, const Matrix& transform, const Look& look) override;

private:
    struct Measurement {
        Vec2 limit;
        Vec2 size;
    };

    static constexpr int kStale = -1;

    std::string text;
    std::string key;
    TextStyle style;
    bool localDigits = true;
    bool mirror = true;

    std::string shown;
    /// The `TextLocale` revision that `shown` was made for.
    int shownRevision = kStale;
    TextLayout layout;
    std::optional<Vec2> layoutBox;
    std::optional<Measurement> measured;
};

}  // namespace pellowin
