/*
 * Writes a currency's shortened amount to a label and sets its icon; the label is required, the
 * icon image optional.
 */
#include "game/ui/widgets/currency_holder.h"

#include "core/number_format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pellowin {

void CurrencyHolder::Fields(FieldList& fields) {
    fields.Add("currencyAmount", currencyAmount).Required();
    fields.Add("currencyIcon", currencyIcon);
}

void CurrencyHolder::SetAmount(float amount) {
    currencyAmount->SetText(FormatShortened(amount, 0, 2));
}

void CurrencyHolder::setIcon(Sprite sprite) {
    // A holder set up without an icon image ignores the call.
    if (currencyIcon) currencyIcon->SetSprite(sprite);
}

}  // namespace pellowin
