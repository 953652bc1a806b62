/*
 * Registers the inline sprite and world text types with a registry, by name.
 */
#include "engine/text/text_types.h"

#include "engine/text/inline_sprites.h"
#include "engine/text/world_text.h"

namespace pellowin {

void AddTextTypes(TypeRegistry& types) {
    types.Add<InlineSprites>("InlineSprites");
    types.Add<WorldText>("WorldText");
}

}  // namespace pellowin
