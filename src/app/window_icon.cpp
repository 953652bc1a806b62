#include "app/window_icon.h"

#include "engine/assets/sprite.h"
#include "engine/render/pixels.h"
#include "engine/scene/scene.h"
#include "platform/window.h"

namespace pellowin {

void SetWindowIcon(Window& window) {
    const SpriteCatalog& catalog = Shared<SpriteCatalog>();
    const SpriteInfo& sprite = *catalog.Find("app/icon/window");
    const WindowSize size{RoundToInt(sprite.pageRect.Width()), RoundToInt(sprite.pageRect.Height())};
    const Pixels icon =
        Pixels::LoadPng(catalog.Pages()[sprite.page])
            .Region(RoundToInt(sprite.pageRect.min.x), RoundToInt(sprite.pageRect.min.y), size.width, size.height);
    // Its soft edge is all dark ink, which looks the same premultiplied.
    window.SetIcon(size, {reinterpret_cast<const std::uint8_t*>(icon.rgba.data()), icon.rgba.size() * 4});
}

}  // namespace pellowin
