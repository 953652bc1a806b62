#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pellowin {

class FieldList;

/// The words of a text element, kept in the language of the scene's `TextLocale`.
///
/// Fields: a `key` or a literal `text`, and `localDigits`, which is on by default and writes the language's own digits.
class LocalText {
public:
    void Fields(FieldList& fields);

    const std::string& Literal() const { return text; }
    /// Replaces the key too.
    void SetLiteral(std::string_view value);
    const std::string& Key() const { return key; }
    /// A key without a text leaves the literal showing.
    void SetKey(std::string_view value);
    void SetLocalDigits(bool value);

    /// What the player reads. It is worked out again only after a change.
    const std::string& Shown() const;

private:
    std::string text;
    std::string key;
    bool localDigits = true;

    mutable std::string shown;
    mutable std::optional<int> shownRevision;
};

}  // namespace pellowin
