#pragma once

#include "engine/scene/object.h"
#include "game/data/enums.h"

namespace pellowin {

class Button;
class IScreenManager;

/// A shortcut from a currency's counter to the page of the shop that has more of it.
class QuickShopButton final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void OnReady(IScreenManager& screenManager);

    CurrencyType currencyType{};
    Ref<Button> button;
};

}  // namespace pellowin
