#pragma once

#include "game/contracts/i_in_game_payment_service.h"
#include "game/economy/player_profiles.h"

namespace pellowin {

/// Pays from the balances in the player's profiles.
class InGamePaymentService final : public IInGamePaymentService {
public:
    explicit InGamePaymentService(IPlayerProfileManager& profileManager) : profiles(profileManager) {}

    bool CanPay(CostValue cost) const override;
    bool TryPay(CostValue cost) override;

private:
    PlayerProfiles profiles;
};

}  // namespace pellowin
