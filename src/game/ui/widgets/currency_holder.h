#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace pellowin {

class Image;
class Text;

/// A currency's icon and amount.
class CurrencyHolder final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Shortened: 1500 shows as "1.5K".
    void SetAmount(float amount);
    void setIcon(Sprite sprite);

private:
    Ref<Text> currencyAmount;
    Ref<Image> currencyIcon;
};

}  // namespace pellowin
