/*
 * Turns what a designer wrote in a field into a slot of `Assets`. A path only reserves the slot,
 * which `Load` fills on first use, while a map is built at once.
 */
#include "engine/assets/asset_ref.h"

#include "engine/assets/assets.h"

namespace pellowin {

void AssetLink::Read(const DataNode& node, Shelf shelf, Fits fits) {
    Assets& assets = Shared<Assets>();
    if (node.IsNull()) {
        slot = nullptr;
    } else if (node.IsMap()) {
        slot = &assets.BuildInPlace(shelf, node);
        if (!fits(*slot->asset)) node.Fail("an asset of this type does not belong here");
    } else {
        const std::string& path = node.Scalar("a path");
        if (!assets.Exists(shelf, path)) node.Expected(shelf == Shelf::Data ? "an asset's path" : "a template's path");
        slot = &assets.SlotOf(shelf, path);
        // The file may not be loaded yet, so the expected type is noted for `CheckAll` to test.
        assets.NoteUse(*slot, fits);
    }
}

void AssetLink::Bind(std::string_view path, Shelf shelf) {
    slot = &Shared<Assets>().SlotOf(shelf, path);
}

Asset* AssetLink::Load(Fits fits) const {
    return slot ? &Shared<Assets>().Load(*slot, fits) : nullptr;
}

void AssetLink::ThrowUnset() {
    throw std::logic_error("An asset or template that was never set is being used");
}

}  // namespace pellowin
