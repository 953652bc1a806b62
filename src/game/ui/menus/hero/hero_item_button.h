#pragma once

#include "core/signal.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "game/ui/menus/hero/hero_item_looks.h"

namespace pellowin {

class Button;
class Image;
class IScreenManager;

/// An item's icon on the background of its grade. With a `button`, a tap offers to equip the item.
class HeroItemButton final : public Component {
public:
    void Fields(FieldList& fields) override;

    void Initialize(int itemID, Sprite icon, int itemGrade);
    int Id() const { return id; }
    int Grade() const { return grade; }

    /// After the popup was asked for.
    Signal<> OnClick;

private:
    void OnCreate() override;
    void OnReady(IScreenManager& screenManager);

    Ref<Button> button;
    Ref<Image> itemIcon;
    ObjectArray backgrounds;

    int id = 0;
    int grade = 0;
};

}  // namespace pellowin
