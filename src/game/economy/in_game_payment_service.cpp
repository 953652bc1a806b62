/*
 * Checks and takes payments against the profile balances.
 */
#include "game/economy/in_game_payment_service.h"

namespace pellowin {

bool InGamePaymentService::CanPay(CostValue cost) const {
    // BalanceOf gives 0 for an unknown currency, so a price of 0 would otherwise pass.
    const bool isKnownCurrency = !NameOf(cost.currency).empty();
    return isKnownCurrency && profiles.BalanceOf(cost.currency) >= cost.value;
}

bool InGamePaymentService::TryPay(CostValue cost) {
    if (!CanPay(cost)) return false;
    profiles.AddToBalance(cost.currency, SaturatingMultiply(cost.value, -1));
    return true;
}

}  // namespace pellowin
