#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

// What a player could see and touch right now, for tests and the scripted player. Unlike the rest of the interface,
// these speak in the pixels of input events: from the window's top left corner, with y down.

namespace pellowin {

struct TappableControl {
    Ref<Object> object;
    std::string path;
    Rect rect;
    /// A point at which a tap reaches it.
    Vec2 point;
};

struct VisibleText {
    std::string path;
    std::string text;
    Rect rect;
    bool overflows = false;
    bool lacksGlyph = false;
    /// It has a key for which there is no text.
    bool lacksTranslation = false;
};

/// Every control that is interactable and neither covered, masked away nor off the screen, back to front.
std::vector<TappableControl> FindTappableControls();
/// Every text that is not empty, faded out, masked away or off the screen, back to front. It may be covered.
std::vector<VisibleText> FindVisibleTexts();
/// Nothing for an object that is not part of the interface.
std::optional<Rect> WindowRectOf(const Object& object);
/// A point at which a tap lands on the object or on something inside it; nothing when there is none.
std::optional<Vec2> FindTapPoint(const Object& object);

}  // namespace pellowin
