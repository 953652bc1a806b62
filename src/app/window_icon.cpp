#include "app/window_icon.h"

#include "engine/assets/sprite.h"
#include "engine/render/pixels.h"
#include "engine/scene/scene.h"
#include "platform/window.h"

namespace pellowin {

void SetWindowIcon(Window& window) {
    const Pixels icon = Pixels::LoadPng(Shared<SpriteCatalog>().Find("app/icon/window")->file);
    // Its soft edge is all dark ink, which looks the same premultiplied.
    window.SetIcon({icon.width, icon.height},
                   {reinterpret_cast<const std::uint8_t*>(icon.rgba.data()), icon.rgba.size() * 4});
}

}  // namespace pellowin
