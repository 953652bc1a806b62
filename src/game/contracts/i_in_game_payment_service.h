#pragma once

#include "game/data/balance/upgrade_cost.h"

namespace pellowin {

/// Takes prices in the game's currencies.
class IInGamePaymentService {
public:
    virtual ~IInGamePaymentService() = default;

    virtual bool CanPay(CostValue cost) const = 0;
    /// The caller saves and notifies, so that the payment and the goods are stored together.
    virtual bool TryPay(CostValue cost) = 0;
};

}  // namespace pellowin
