// Lays the input out as rich text: without a limit, in a paragraph's box, and in a box too small for a word.

#include <cmath>

#include "app/type_list.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "engine/text/typeface.h"

namespace pellowin {
namespace {

struct SceneWithContent : Scene {
    SceneWithContent() {
        AddAllTypes(Store().Get<TypeRegistry>());
        Store().Emplace<Assets>(ContentPaths::BesideExecutable());
    }
};

void LayOut(std::string_view text) {
    static SceneWithContent scene;
    const std::size_t length = ParseRichText(text).size();
    for (const Vec2 box : {Vec2{}, Vec2{600, 300}, Vec2{30, 30}}) {
        const TextLayout layout(Shared<Typeface>(), text, {}, box);
        for (const TextLayout::Mark& mark : layout.Marks()) {
            const bool isSound = mark.character < length && std::isfinite(mark.position.x + mark.position.y);
            if (!isSound) throw std::logic_error("a mark belongs to no character, or is nowhere");
        }
    }
}

}  // namespace
}  // namespace pellowin

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    pellowin::LayOut({data, size});
    return 0;
}
