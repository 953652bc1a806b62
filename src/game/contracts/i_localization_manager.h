#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/font.h"
#include "game/data/enums.h"

namespace pellowin {

enum class FontType { Regular, Bold, Outline, BoldOutline };

/// The player's language, and the texts and fonts that go with it.
class ILocalizationManager {
public:
    virtual ~ILocalizationManager() = default;

    virtual bool IsRTL() const = 0;
    /// Writes it into the player's settings, without saving them.
    virtual void SetLanguage(Language language) = 0;
    /// "#" and the key when there is no such text.
    virtual std::string Get(std::string_view key) const = 0;
    /// The English one when the language has none of that style.
    virtual std::optional<Font> GetFont(FontType type) const = 0;
};

}  // namespace pellowin
