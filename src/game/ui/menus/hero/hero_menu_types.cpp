#include "game/ui/menus/hero/hero_menu_types.h"

#include "game/ui/menus/hero/backpack_popup.h"

namespace pellowin {

void AddHeroMenuTypes(TypeRegistry& types) {
    types.Add<BackpackPopup>("BackpackPopup");
}

}  // namespace pellowin
