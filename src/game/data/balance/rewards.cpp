/*
 * Binds reward amounts, reward lists and currency pictures to their field names; a reward must
 * name both its type and its amount.
 */
#include "game/data/balance/rewards.h"

namespace pellowin {

void RewardData::Fields(FieldList& fields) {
    fields.Add("Type", Type).Required();
    fields.Add("Amount", Amount).Required();
}

void RewardSO::Fields(FieldList& fields) {
    fields.Add("rewards", rewards);
}

void CurrencyIcons::Fields(FieldList& fields) {
    fields.Add("RewardType", RewardType).Required();
    fields.Add("Icon", Icon).Required();
}

}  // namespace pellowin
