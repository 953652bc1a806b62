#pragma once

#include <map>

#include "engine/assets/asset.h"
#include "engine/assets/sprite.h"

namespace pellowin {

/// The pictures that texts show with `<sprite=N>`, from the asset "Engine/InlineSprites". Its one field, `sprites`,
/// maps each number to a sprite.
class InlineSprites final : public Asset {
public:
    static constexpr std::string_view kPath = "Engine/InlineSprites";

    void Fields(FieldList& fields) override { fields.Add("sprites", sprites); }

    /// Empty for a number that has none.
    Sprite Find(int number) const {
        const auto found = sprites.find(number);
        return found == sprites.end() ? Sprite() : found->second;
    }

private:
    std::map<int, Sprite> sprites;
};

}  // namespace pellowin
